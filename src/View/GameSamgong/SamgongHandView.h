// The widgets of one Samgong hand: its type box and the mark of a player who has stood. The cards
// are pooled under the root.
#pragma once

#include "Host/Scene/Node.h"

namespace meja::samgong {

struct SamgongHandView {
  Node root;
  Node typeBox = root.Child("PokerTypeBg");
  Node typeLabel = typeBox.Child("PokerType");
  Node bust = typeBox.Child("CardExplode");
  Node completed = root.Child("Completed");
};

}  // namespace meja::samgong
