/*
 * Modular arithmetic on ring numbers, without any state.
 */
#include "GameBase/Seats/RingGeometry.h"

namespace meja {

int RingStep(int position, int seatCount) { return position > seatCount / 2 ? 1 : -1; }

std::vector<int> RingPath(int from, int to, int step, int placeCount) {
  std::vector<int> path;
  for (int place = from; place != to;) {
    // Adding the count keeps the remainder positive: from 0 by -1 of 9, 8 % 9 gives 8.
    place = (place + step + placeCount) % placeCount;
    path.push_back(place);
  }
  return path;
}

}  // namespace meja
