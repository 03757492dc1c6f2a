// The bankrupt relief's dialog.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

// Wraps three numbered children of one list as choices of the same shape, each with its own tip
// label.
struct BustChoiceView {
  Node root;
  Node lbTip = root.Child("LbTip");
};

struct BustView {
  static constexpr auto kPrefab = "BustView";

  Node root;
  Node list = root.Child("ListSubsidy");
  BustChoiceView subsidy{list.Child("Subsidy_1")};
  BustChoiceView video{list.Child("Subsidy_2")};
  BustChoiceView store{list.Child("Subsidy_3")};
  // Reads video.root, so it must stay below video.
  Node lbMoney = video.root.Child("LbMoney");
};

}  // namespace meja
