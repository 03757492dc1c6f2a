// Matching the card objects of the player's own hand to the order that the server sends. The
// server owns the order and the meld marks; the table only has to know which card object goes to
// which slot, which cards are new and which have left.
#pragma once

#include <optional>
#include <span>
#include <vector>

namespace meja::remi {

inline constexpr int kNewCard = -1;

struct HandOrder {
  // For each slot of the new order: the index of the old card object that moves there, or kNewCard.
  std::vector<int> from;
  // The old card objects that the new order no longer holds.
  std::vector<int> dropped;
  // The slot of the card new to the hand when there is exactly one.
  std::optional<int> newSlot;
  int newCount = 0;

  // More than one new card cannot be told apart from a hand that changed under the table: the
  // hand is laid again from the server's list.
  bool MustRelay() const { return newCount > 1; }
};

// Each new code takes the first old card of that code not yet taken, so a code that the hand holds
// twice keeps both objects.
HandOrder ReconcileHand(std::span<const int> oldCodes, std::span<const int> newCodes);

}  // namespace meja::remi
