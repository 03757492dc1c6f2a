// The widgets of the tool bubble.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

struct PropPayView {
  static constexpr auto kPrefab = "PropPayView";

  Node root;
  Node arrow = root.Child("PropPayArrow");
  Node icon = root.Child("PropIcon");
  Node item = root.Child("LbProp");
  Node btnBuy = root.Child("BtnBuy");
};

}  // namespace meja
