// The widgets of one position's hand.
#pragma once

#include "Host/Scene/Node.h"

namespace meja::poker {

struct HoleCards {
  Node root;
  Node pokerPointer = root.Child("PokerPointer");
  Node pokerType = root.Child("PokerType");
  Node goldAnimat = root.Child("GoldAnimat");
};

}  // namespace meja::poker
