// The widgets of the noble gift pack's dialog.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

// Gathers the nodes for offering the pack and for handing out its reward, both found in one pass
// from root. Labels and buttons are looked up from root too, not through buyPanel or rewardPanel.
struct NobleGiftView {
  static constexpr auto kPrefab = "NobleGiftView";
  Node root;
  Node buyPanel = root.Child("BuyPanel");
  Node title = root.Child("Title");
  Node lbOffer = root.Child("LbOffer");
  Node lines = root.Child("Lines");
  Node lbDaysLeft = root.Child("LbDaysLeft");
  Node btnBuy = root.Child("BtnBuy");
  Node btnHelp = root.Child("BtnHelp");
  Node rewardPanel = root.Child("RewardPanel");
  Node rewardIcon = root.Child("RewardIcon");
  Node lbReward = root.Child("LbReward");
  Node btnClaim = root.Child("BtnClaim");
  Node btnConfirm = root.Child("BtnConfirm");
  Node help = root.Child("Help");
};

}  // namespace meja
