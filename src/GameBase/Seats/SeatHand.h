// What a ring seat asks of the tiles or cards in front of it. A hand belongs to a position at the
// table; the seats move from one hand to another as the ring turns.
#pragma once

#include <cstdint>

namespace meja {

class RingSeat;

// A game overrides what its hands do. As it is, it serves a seat that has no hand.
class SeatHand {
 public:
  virtual ~SeatHand() = default;

  // The seat now stands at this hand's position, or is on its way there.
  virtual void Bind(RingSeat& /*seat*/) {}
  // Draws the bound seat's `cards()` at rest.
  virtual void SyncPokerCards() {}
  virtual void Release() {}
  virtual void FoldCards() {}
  // The player's own time is running out.
  virtual void PlayShake() {}
  virtual void StopShake() {}
  virtual void PlayGoldAnimat(int64_t /*amount*/) {}
  // The bound seat has stood: its hand is complete.
  virtual void OperateSure() {}
};

}  // namespace meja
