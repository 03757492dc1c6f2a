// The chips of the Remi table: a narrower heap than the kit's, every unit of the 1-2-5 series, and
// shares that leave quickly. At a hand's end the seats follow them: a loser's money drops as his
// chips leave, and a winner's label rises as the last of his arrive.
#pragma once

#include "GameBase/Chips/ChipsControl.h"
#include "GameBase/TurnTable/SeatControl.h"
#include "GameRemi/RemiResult.h"

namespace meja::remi {

const ChipRules& RemiChipRules();

// What the seats do as the result's chips fly. They last as long as the seats.
SettleHooks SeatHooks(SeatControl& seats, const RemiResult& result);

}  // namespace meja::remi
