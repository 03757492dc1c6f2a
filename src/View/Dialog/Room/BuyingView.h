// The widgets of the carry-in box.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

// Collects the carry-in slider, its labels and the buttons beside it from a single root, which has
// to be initialized before the lookups that read it.
struct BuyingView {
  static constexpr auto kPrefab = "BuyingView";
  Node root;
  Node lbMoney = root.Child("LbMoney");
  Node lbCarry = root.Child("LbCarry");
  Node lbMin = root.Child("LbMin");
  Node lbMax = root.Child("LbMax");
  Node slider = root.Child("CarrySlider");
  Node autoBuying = root.Child("AutoBuying");
  Node btnSitdown = root.Child("BtnSitdown");
  Node btnPay = root.Child("BtnPay");
};

}  // namespace meja
