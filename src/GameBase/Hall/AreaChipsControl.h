// Every chip on a hall's areas: bets flying in, the areas rebuilt at a sync, and the result legs
// between the areas, the banker and the winners. It decides no money; each amount comes from the
// server, and the chips only picture it. Tips are the dealer's own.
#pragma once

#include <functional>
#include <list>
#include <optional>
#include <vector>

#include "GameBase/Hall/AreaChipMath.h"
#include "GameBase/TableControl.h"

namespace meja {

// Where the hall's places stand in the world. Nothing for a seat or area that has none.
struct HallPlaces {
  // The seats, the own-info panel and the button of the players without a seat (-1).
  std::function<std::optional<Vec2>(int seatId)> seat;
  std::function<std::optional<Vec2>(int areaId)> area;
  // Where the losing stakes go and the pay comes from: a dealer of its own, else seat 0's banker.
  std::function<std::optional<Vec2>()> banker = {};
  // The own-info panel's seat id, which follows the hall's seats.
  int ownPanel = kOwnInfoSeat;
};

// What the result legs tell the hall as the winners' chips land.
struct LegLandings {
  // A winner's chip has landed: at a seat, the own-info panel, or the button of the players
  // without a seat (-1).
  std::function<void(int place, const AreaWinner& winner)> winner;
  // The banker's money is to be redrawn.
  std::function<void()> banker;
  // The stakes leave for the banker.
  std::function<void()> toBanker = {};
  // The banker lays an area's pay, which tells what the area brought its winners.
  std::function<void(const AreaPayout& payout)> areaPaid = {};
};

inline constexpr double kLoseLegSeconds = 1;

class AreaChipsControl : public TableControl {
 public:
  AreaChipsControl(TableCtrl& table, Node layer, HallPlaces places, const AreaBetRules& rules);

  // The room's chip values, which the chip selector reads in place.
  const BetList& bets() const { return bets_; }
  void SetBetList(std::span<const int64_t> scale) { bets_.Set(scale); }

  // One chip of the whole amount flies from the world position to the area.
  void FlyBet(int areaId, int64_t amount, Vec2 from);
  // A seat's bet flies from it as one chip; that of the players without a seat (-1) from their
  // button as at most two.
  void FlySeatBet(int areaId, int64_t amount, int seatId);
  // The area's chips at a table sync, laid out at once.
  void SyncAreaChips(int areaId, int64_t amount);
  // The legs of the game's result, in place of any that still run. `done` follows the last.
  void PlayResult(std::vector<AreaPayout> payouts, WinningAreas outcome, LegLandings landings,
                  std::function<void()> done);
  // Each loser's chips fly into the areas; the hall shows what the losers have left. The caller
  // waits kLoseLegSeconds before the legs.
  void PlayLoseResult(const std::vector<LoserPayIn>& losers);
  // Every chip goes, and the legs stop.
  void Release();

  // For the tests and the benchmark.
  std::size_t ChipCount() const { return chips_.size(); }

 private:
  struct HallChip {
    Node sprite;
    LegChip leg;
    std::function<void()> action = {};
    std::optional<Vec2> spot = {};  // Where it lies, or is to lie, in the layer.
  };

  Node MakeSprite(int64_t amount, Vec2 local);
  HallChip* CreateChip(int64_t amount, Vec2 local, ChipFlag flag, int areaId);
  Vec2 ScatteredAround(Vec2 target) const;
  Vec2 FreeSpot(Vec2 target, const HallChip& landing) const;
  // A chip without `landed` comes to lie near the target; one with it flies on, to a winner.
  void PlayChip(HallChip& chip, Vec2 target, std::function<void()> landed = {});
  std::optional<Vec2> SeatPoint(int seatId) const;
  std::optional<Vec2> AreaPoint(int areaId) const;
  std::optional<Vec2> BankerPoint() const;
  // The new chips of one split: the room's bet values or the units, within the pool.
  std::vector<int64_t> Split(int64_t amount) const;

  Task ShowResult(std::vector<AreaPayout> payouts, WinningAreas outcome, LegLandings landings,
                  Callback<> done);
  // Each answers how long its leg lasts.
  double FlyToBanker(const WinningAreas& outcome);
  double FlyToArea(const std::vector<AreaPayout>& payouts, const LegLandings& landings);
  double FlyToTarget(const std::vector<AreaPayout>& payouts, const LegLandings& landings);
  // Lays the amount on the area with the chips that are there, then the banker's, then new ones.
  void Lay(int64_t total, ChipFlag flag, int areaId, Vec2 birth,
           const std::function<std::function<void()>(HallChip&)>& action, bool raiseMade);
  void SortChips();
  // Releases the chips without the flag and starts the others' actions.
  double RunLeg(ChipFlag flag);

  const Node layer_;
  const HallPlaces places_;
  const AreaBetRules rules_;
  BetList bets_;
  std::list<HallChip> chips_;
  int depth_ = kFirstDepth;
  Scope result_{scope()};

  static constexpr int kFirstDepth = 8;
};

}  // namespace meja
