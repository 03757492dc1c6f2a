// The level-up box.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

// Binds the title, the level and gold labels and the falling gold to the box's root.
struct UpgradeView {
  static constexpr std::string_view kPrefab = "UpgradeView";

  Node root;
  Node title = root.Child("Title");
  Node lbLevel = root.Child("LbLevel");
  Node lbGold = root.Child("LbGold");
  Node goldFall = root.Child("GoldFall");
};

}  // namespace meja
