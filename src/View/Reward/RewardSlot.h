// One item of the reward pop-up.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

struct RewardSlot {
  static constexpr std::string_view kPrefab = "RewardSlot";

  Node root;
  Node icon = root.Child("Icon");
  Node lbReward = root.Child("LbReward");
};

}  // namespace meja
