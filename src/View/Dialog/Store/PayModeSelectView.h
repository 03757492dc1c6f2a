// The widgets of the pay-mode selection.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

// Reaches nested widgets by slash-separated paths from root, such as GoodInfo/LbName, so the
// members depend on root alone and not on one another's order.
struct PayModeSelectView {
  static constexpr auto kPrefab = "PayModeSelectView";

  Node root;
  Node name = root.Child("GoodInfo/LbName");
  Node price = root.Child("GoodInfo/LbPrice");
  Node scroll = root.Child("PayModeScroll");
  Node modes = root.Child("PayModeList");
  Node recommend = root.Child("RecommendPay");
  Node recommendName = root.Child("RecommendPay/GoodName");
  Node btnPay = root.Child("RecommendPay/BtnPay");
};

}  // namespace meja
