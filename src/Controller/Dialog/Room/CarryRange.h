// The amounts that the carry slider offers. It spans the room's limits and stops at what the player
// has.
#pragma once

#include <cstdint>

namespace meja {

class CarryRange {
 public:
  CarryRange(int64_t least, int64_t most, int64_t available);

  int64_t Limit(int64_t amount) const;
  // A position runs from 0 to 1. Between the ends the amounts are round.
  int64_t AmountAt(double position) const;
  double PositionOf(int64_t amount) const;

 private:
  int64_t least_;
  int64_t most_;
  int64_t affordable_;
};

}  // namespace meja
