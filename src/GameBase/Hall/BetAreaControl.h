// The bet areas of a hall: a tap bets the selected chip on an area, every bet flies in as chips,
// the sync lays the areas' chips again, and the areas that beat the banker light up.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "GameBase/Hall/AreaChipsControl.h"
#include "GameBase/Hall/BetControl.h"

namespace meja {

// What a tap on an area comes to.
enum class AreaTapOutcome {
  Bet,      // Send the bet.
  NotNow,   // Outside the betting, or the player is the banker: the phase prompt flashes.
  NoChip,   // No chip is selected: nothing happens.
  TooPoor,  // The limit is below the smallest chip: counted towards the quick pay.
  AtLimit,  // Where the game shows it: the limit is reached though the money would do.
};

struct AreaTap {
  AreaTapOutcome outcome = AreaTapOutcome::NotNow;
  int areaId = 0;
  int64_t money = 0;
};

class BetAreaControl : public TableControl {
 public:
  // `mayBet` answers whether the betting is open to the player now; `tapped` hears every tap.
  BetAreaControl(TableCtrl& table, Node layer, AreaChipsControl& chips, BetControl& selector,
                 const AreaBetRules& rules, std::function<bool()> mayBet,
                 std::function<void(const AreaTap&)> tapped);

  int AreaCount() const { return static_cast<int>(areas_.size()); }
  // Where the area's chips land, in the world: its "ChipsAt", or else its centre.
  std::optional<Vec2> GetAreaPos(int areaId) const;

  // A bet flies in: the player's own from the selected chip, another's from its seat, and that of
  // the players without a seat from their button. Each plays the bet's sound.
  void PlayOwnBet(int areaId, int64_t amount);
  void PlayBet(int areaId, int64_t amount, int seatId);
  // The table sync lays every area's chips again.
  void SetTableData(const std::vector<AreaMoney>& areas);
  void SetWinArea(const WinningAreas& outcome);
  void ResetArea();

  // The refused taps so far towards the next quick-pay offer.
  int refusedTaps() const { return refusedTaps_; }

 private:
  void OnBetClick(int areaId);
  Node Area(int areaId) const;

  AreaChipsControl& chips_;
  BetControl& selector_;
  const AreaBetRules rules_;
  std::function<bool()> mayBet_;
  std::function<void(const AreaTap&)> tapped_;
  std::vector<Node> areas_;
  int refusedTaps_ = 0;
};

}  // namespace meja
