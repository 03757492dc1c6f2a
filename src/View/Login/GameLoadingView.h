// The widgets of the room-entry overlay.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

struct GameLoadingView {
  static constexpr auto kPrefab = "GameLoadingView";
  Node root;
  Node mask = root.Child("Mask");
  Node outer = root.Child("Outer");
  Node lbText = root.Child("lbText");
};

}  // namespace meja
