// The money on a table as chips: bets fly in, and a payout splits them into pots and flies each
// share to its winner. The server decides every amount.
#pragma once

#include <functional>
#include <list>
#include <optional>
#include <span>
#include <vector>

#include "GameBase/Chips/ChipBreakdown.h"
#include "GameBase/Chips/PondControl.h"
#include "GameBase/TableControl.h"

namespace meja {

struct ChipRules {
  std::span<const int64_t> units = StandardChipUnits();
  Vec2 centre{0, 30};
  Vec2 scatter{140, 60};  // Half the size of the area that a full table's chips cover.
  Vec2 gatherPoint{0, 230};
  double scale = 1;
  // From this many pots on, they stand smaller and around another centre, clear of the open hands.
  std::size_t crowdedFrom = kMostPots + 1;
  Vec2 crowdedCentre = centre;
  double crowdedScale = 1;
  // A share's chips leave for its winner one after another over at most this long.
  double shareSeconds = 1;
  // How long a settlement lingers once the winners' chips have left.
  double collectedSeconds = 1;
  // Whether a settlement sounds the player's own loss and win.
  bool ownResultSounds = true;
  // The draw order of the first chip made, and whether it starts there again at every release
  // rather than only when the table closes.
  int firstDepth = 0;
  bool depthRestartsOnRelease = true;
};

// One player's change of money at the end of a turn table's game.
struct SeatChange {
  int seatId = -1;
  int64_t playerId = 0;
  int64_t change = 0;
};

struct SettleHooks {
  // A loser's chips leave his seat.
  std::function<void(const SeatChange&)> paid = {};
  // The last of a winner's chips reaches him.
  std::function<void(const SeatChange&)> collected = {};
};

struct PotShare {
  int seatId = -1;
  int64_t money = 0;
};

struct Pot {
  int64_t money = 0;
  std::vector<PotShare> shares;
};

// A pooled chip that shows this value, at the layer's centre. The owner takes it back.
Node MakeChip(TableControl& owner, Node layer, int64_t value);

// A tip's one chip, made by MakeChip, flies between world positions and goes back to its pool.
Task FlyTipChip(TableControl& owner, Node chip, Vec2 from, Vec2 to);

class ChipsControl : public TableControl {
 public:
  // A table without pots gives no pot layer.
  ChipsControl(TableCtrl& table, Node layer, Node pondLayer = {}, const ChipRules& rules = {});

  // Lays the amount out at once.
  void SyncTableChips(int64_t amount);
  void BetingChips(int seatId, int64_t amount, bool isAnte = false);
  // `paid` runs as each share arrives; `done` as those of the last pot do, or at once without any.
  void GameResult(std::vector<Pot> pots, std::function<void(PotShare)> paid,
                  std::function<void()> done);
  // A turn table's game over, without pots: the losers' chips fly to the middle, then each winner
  // collects his amount, from the chips that lie there first and from new ones for the rest. What
  // nobody collects goes. It takes 2.5 s; a change of 0, or one at a seat that is not there, moves
  // nothing.
  Task Settle(std::vector<SeatChange> changes, SettleHooks hooks);
  // A tip flies as one chip between world positions, then `done` runs. A release leaves it be;
  // the table's close takes it away.
  void CreateTip(int64_t amount, Vec2 from, Vec2 to, std::function<void()> done = {});
  // Takes the chips away and stops whatever moves them: every chip thrown, gathered or flying.
  void Release();

 private:
  enum class Bound { Table, Pond, Player };
  struct Chip {
    Node sprite;
    int64_t value;
    Bound flag = Bound::Table;
    std::optional<Vec2> spot = {};  // Where it lies, or flies to, on the table or in the heap.
  };
  using Chips = std::vector<Chip*>;
  struct PotSpot {
    Vec2 place;
    double scale;
  };

  Chips ConvertToChips(int64_t amount, Vec2 start, Chips reusable = {}, Bound flag = Bound::Table);
  Chips AllChips();
  void ReleaseChips(const std::function<bool(const Chip&)>& which);
  // A free place within so far from the centre, among the chips that lie there.
  Vec2 FreeSpot(Vec2 centre, Vec2 reach) const;
  Vec2 TablePoint() const;
  std::optional<Vec2> SeatPoint(int seatId) const;
  PotSpot SpotOf(std::size_t pot, std::size_t potCount) const;

  Task PayOut(std::vector<Pot> pots, Callback<PotShare> paid, Callback<> done);
  void Gather();
  std::vector<Chips> SplitIntoPots(const std::vector<Pot>& pots);
  void Stack(const Chips& chips, PotSpot spot);
  // False when there is nothing to fly.
  bool FlyToPlayer(const Chips& chips, Vec2 seat, std::function<void()> arrived);
  Task FlyTip(int64_t amount, Vec2 from, Vec2 to, std::function<void()> done);

  const Node layer_;
  const PondControl ponds_;
  const ChipRules rules_;
  std::list<Chip> chips_;
  int depth_ = rules_.firstDepth;
  Scope payout_{scope()};
  Scope tips_{scope()};
};

}  // namespace meja
