// The cards thrown in one game lie on the table until the seat that threw first throws again: then
// they go back to the heap and the pile starts anew with that seat's cards.
#pragma once

namespace meja::game4a {

struct PileStep {
  int startSeat;      // The pile's starting seat after the throw.
  bool recyclesPile;  // The cards already lying go back to the heap before the new ones join.
};

// `startSeat` is the server seat that threw first since the hands were released, -1 for none.
PileStep NextPile(int startSeat, int thrower);

}  // namespace meja::game4a
