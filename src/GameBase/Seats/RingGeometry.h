// Which way a ring of seats turns, and over which places.
#pragma once

#include <vector>

namespace meja {

// The step, 1 or -1, that brings the seat at this position to position 0 the shorter way.
int RingStep(int position, int seatCount);

// The places that a seat passes, without the one it leaves and with the one it reaches.
std::vector<int> RingPath(int from, int to, int step, int placeCount);

}  // namespace meja
