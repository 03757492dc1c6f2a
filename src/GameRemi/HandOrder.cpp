/*
 * Pairs new codes with old cards through one taken flag per old card, then lists the cards left
 * over.
 */
#include "GameRemi/HandOrder.h"

#include <algorithm>

namespace meja::remi {

HandOrder ReconcileHand(std::span<const int> oldCodes, std::span<const int> newCodes) {
  HandOrder order;
  std::vector<bool> taken(oldCodes.size(), false);
  // Old codes 258, 259, 259 against new 259, 258, 260 give from = 1, 0, -1, with newSlot 2 and old
  // card 2 dropped.
  for (std::size_t slot = 0; slot < newCodes.size(); ++slot) {
    int from = kNewCard;
    for (std::size_t old = 0; old < oldCodes.size(); ++old) {
      if (!taken[old] && oldCodes[old] == newCodes[slot]) {
        from = static_cast<int>(old);
        taken[old] = true;
        break;
      }
    }
    if (from == kNewCard) {
      ++order.newCount;
      order.newSlot = static_cast<int>(slot);
    }
    order.from.push_back(from);
  }
  if (order.newCount != 1) order.newSlot.reset();
  for (std::size_t old = 0; old < oldCodes.size(); ++old) {
    if (!taken[old]) order.dropped.push_back(static_cast<int>(old));
  }
  return order;
}

}  // namespace meja::remi
