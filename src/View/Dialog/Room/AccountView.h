// The widgets that the three pop-ups of a round's result share.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

struct AccountView {
  static constexpr auto kPrefab = "AccountWin";
  static constexpr auto kLosePrefab = "AccountLose";
  static constexpr auto kBrokePrefab = "AccountBroke";
  Node root;
  Node lbGold = root.Child("LbGold");
};

}  // namespace meja
