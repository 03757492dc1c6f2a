// The chips of the Remi table at a hand's end, which the seats follow: a loser's money drops as his
// chips leave, and a winner's label rises as the last of his arrive.
#pragma once

#include "GameBase/Chips/ChipsControl.h"
#include "GameBase/TurnTable/SeatControl.h"
#include "GameRemi/RemiResult.h"

namespace meja::remi {

// What the seats do as the result's chips fly. They last as long as the seats.
SettleHooks SeatHooks(SeatControl& seats, const RemiResult& result);

}  // namespace meja::remi
