// The totals over the hall's bet areas: all bets, the player's own, and once an area's hand is
// open, what it brought the player; "BIG WIN" where a hand hit the pool.
#pragma once

#include <optional>

#include "GameBase/TableControl.h"

namespace meja {

// One area's result for the player.
struct AreaOutcome {
  int areaId = 0;
  int64_t multiplier = 0;       // Negative where the area lost.
  std::optional<int64_t> gain;  // None where the player did not bet on it.
};

class HallTotalControl : public TableControl {
 public:
  // With `zeroWinIsDraw`, a bet that brought nothing back reads as a draw.
  HallTotalControl(TableCtrl& table, Node layer, bool zeroWinIsDraw);

  int AreaCount() const { return static_cast<int>(items_.size()); }
  void SetAllBetTotal(int areaId, int64_t allMoney);
  void SetMyBetTotal(int areaId, int64_t ownMoney);
  void ShowAccountTotal(const AreaOutcome& outcome);
  void SetHitBitWin(int areaId);
  void ClearAreaTotal();
  // The own total last shown on any area; above 0 exactly while the player has a bet on the table.
  int64_t ownBetMoney() const { return ownBetMoney_; }

 private:
  struct Item {
    Node all;
    Node mine;
    Node account;
  };

  // Null for an area that the table lacks.
  const Item* Find(int areaId) const;

  bool zeroWinIsDraw_;
  std::vector<Item> items_;
  int64_t ownBetMoney_ = 0;
};

}  // namespace meja
