// The widgets of any game's rules box.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

struct RulesSheet {
  static constexpr auto kPrefab = "RulesSheet";
  Node root;
  Node mask = root.Child("Mask");
  Node pokerDesc = root.Child("PokerDesc");
};

}  // namespace meja
