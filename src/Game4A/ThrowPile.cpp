/*
 * Decides from two seat ids alone whether a throw starts, continues or recycles the pile.
 */
#include "Game4A/ThrowPile.h"

namespace meja::game4a {

PileStep NextPile(int startSeat, int thrower) {
  if (startSeat < 0) return {.startSeat = thrower, .recyclesPile = false};
  return {.startSeat = startSeat, .recyclesPile = startSeat == thrower};
}

}  // namespace meja::game4a
