// What a turn table's seat asks of the hand at its screen place. A game overrides what its hands
// do; as it is, it serves a seat that holds no tiles or cards.
#pragma once

#include "GameBase/Seats/SeatRecord.h"

namespace meja {

class SeatPlace;

class TurnHand {
 public:
  virtual ~TurnHand() = default;

  virtual void BindSeatPlace(SeatPlace& /*seat*/) {}
  // The hand as the server sent it; the codes are unchecked.
  virtual void SetPokerData(const SeatCards& /*cards*/) {}
  // Draws the hand anew, as a table sync finds it.
  virtual void SyncHandCard() {}
  // Whether the hand holds the codes of a game, where that tells who plays.
  virtual bool HoldsCards() const { return false; }
  // Gives the cards back, where an emptied seat loses its hand.
  virtual void Release() {}
};

}  // namespace meja
