// The big win pop-up.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

// Collects the pop-up's nodes from root in a single pass at construction. The buttons' holder and
// the two buttons have separate handles, each looked up from root by its own name.
struct RewardEffectBigView {
  static constexpr std::string_view kPrefab = "RewardEffectBigView";

  Node root;
  Node rewardInfo = root.Child("RewardInfo");
  Node title = root.Child("Title");
  Node titleLight = root.Child("TitleLight");
  Node lbMoney = root.Child("LbMoney");
  Node particles = root.Child("Particles");
  Node goldFall = root.Child("GoldFall");
  Node buttons = root.Child("Buttons");
  Node btnShare = root.Child("BtnShare");
  Node btnOk = root.Child("BtnOk");
};

}  // namespace meja
