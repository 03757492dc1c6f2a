// The gifts of the login chain: the registration reward, the recall gift and the push reward.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

struct RegisterChestView {
  Node root;
  Node back = root.Child("Back");
  Node border = root.Child("Border");
  Node icon = root.Child("Icon");
  Node lbMoney = root.Find("LbMoney");
  Node imgGrey = root.Child("ImgGrey");
};

struct RewardView {
  static constexpr auto kPrefab = "RewardView";

  Node root;
  Node chests = root.Child("Chests");
  Node lbDesc = root.Child("LbDesc");
  Node btnReward = root.Child("BtnReward");
  Node btnReceived = root.Child("BtnReceived");
  Node goldEffect = root.Child("GoldEffect");
};

}  // namespace meja
