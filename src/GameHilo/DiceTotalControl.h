// The player's own totals on the dice areas: what he has bet on each, and once the dealer pays an
// area, what it brought him with the area's multiplier.
#pragma once

#include <vector>

#include "GameBase/Hall/AreaBetRules.h"
#include "GameBase/TableControl.h"

namespace meja::dice {

class DiceTotalControl : public TableControl {
 public:
  // `layer` holds "ChipsTotal_1" onwards, one for each area.
  DiceTotalControl(TableCtrl& table, Node layer);

  int AreaCount() const { return static_cast<int>(totals_.size()); }
  void SetAreaTotal(int areaId, int64_t own);
  // The player's win on a paid area, if he is among its winners.
  void SetWinAreaTotal(const AreaPayout& payout);
  void ClearAreaTotal();
  // The own total last shown on any area: 0 while the player has no bet on the table.
  int64_t ownBetMoney() const { return ownBetMoney_; }

 private:
  Node Total(int areaId) const;

  std::vector<Node> totals_;
  int64_t ownBetMoney_ = 0;
};

}  // namespace meja::dice
