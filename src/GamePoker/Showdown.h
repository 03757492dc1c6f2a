// The show at the end of a hand: the cards are opened and named, and the pots paid one winner after
// another. Whoever runs it stops it before any of the controls goes.
#pragma once

#include "Host/Runtime/Task.h"
#include "Net/Proto/RoomServerPoker.pb.h"

namespace meja::poker {

class ChipsControl;
class EffectControl;
class PokerControl;
class SeatControl;

struct ShowdownControls {
  SeatControl& seats;
  PokerControl& pokers;
  ChipsControl& chips;
  EffectControl& effects;
};

// Ends when the table is to be cleared.
Task PlayShowdown(ShowdownControls table, GameOverPushMsg result);

}  // namespace meja::poker
