// The chips of a turn table's settlement (`ChipsControl::Settle`) and what the seats do as they
// fly: a loser's balance drops to what the result gives him as his chips leave, and a winner's
// money label rises as the last of his arrive.
#pragma once

#include <optional>
#include <vector>

#include "GameBase/Chips/ChipsControl.h"

namespace meja {

class SeatControl;

// A narrower heap than the kit's, every unit of the 1-2-5 series, and shares that leave quickly.
const ChipRules& TurnTableChipRules();

// A player's money after the game, as the result tells it.
struct SettledMoney {
  int64_t playerId = 0;
  int seatId = -1;
  std::optional<int64_t> money = {};
};

// The hooks last as long as the seats.
SettleHooks SettleSeatHooks(SeatControl& seats, std::vector<SettledMoney> after);

}  // namespace meja
