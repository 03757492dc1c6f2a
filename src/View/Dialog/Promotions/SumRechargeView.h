// The widgets of the recharge rebate.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

// Needs just a root node from its creator: the remaining members find themselves by child name
// during initialization, which is why root is declared ahead of them.
struct SumRechargeView {
  static constexpr auto kPrefab = "SumRechargeView";
  Node root;
  Node title = root.Child("Title");
  Node lbPeriod = root.Child("LbPeriod");
  Node tiers = root.Child("Tiers");
  Node lbTotal = root.Child("LbTotal");
  Node bar = root.Child("Bar");
  Node btnClose = root.Child("BtnClose");
  Node btnHelp = root.Child("BtnHelp");
  Node loading = root.Child("Loading");
  Node help = root.Child("Help");
};

}  // namespace meja
