// The fruit slot's spins, which a test may arrange: `server.State<FruitSlotScript>()`.
#pragma once

#include <array>
#include <deque>

namespace meja::standin {

struct FruitSlotScript {
  // The symbols of the next spins, row by row from the top left; each from 1 to 8.
  std::deque<std::array<int, 9>> icons;
};

}  // namespace meja::standin
