// What a Samgong hand reads of the seat that it shows: a seat of the ring or the house seat. The
// seat holds the cards, the hand only draws them.
#pragma once

#include <cstdint>

#include "GameBase/Seats/SeatRecord.h"

namespace meja::samgong {

class HandSeat {
 public:
  // 0 while the seat is empty.
  virtual int64_t HandPlayerId() const = 0;
  virtual SeatState HandStatus() const = 0;
  // The whole hand's codes in order, its type and its points, as the server named them.
  virtual const SeatCards& HandCards() const = 0;
  // The last result: above 0 for a win.
  virtual int64_t HandResult() const = 0;
  virtual bool HandIsSelf() const = 0;

 protected:
  ~HandSeat() = default;
};

}  // namespace meja::samgong
