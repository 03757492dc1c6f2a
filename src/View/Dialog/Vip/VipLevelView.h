// The widgets of the VIP level notice.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

struct VipLevelView {
  static constexpr auto kPrefab = "VipLevelView";
  Node root;
  Node title = root.Child("LbTitle");
  Node card = root.Child("Card");
  Node upgrade = root.Child("Upgrade");
  Node btnOk = root.Child("BtnOk");
  Node downgrade = root.Child("Downgrade");
  Node downgradeText = root.Child("LbDowngrade");
  Node btnPay = root.Child("BtnPay");
};

}  // namespace meja
