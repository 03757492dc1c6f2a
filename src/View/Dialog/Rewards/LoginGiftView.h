// The gifts of the login chain: the registration reward, the recall gift and the push reward.
#pragma once

#include <string>

#include "Host/Runtime/Json.h"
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

// Up to three rewards, each an icon sprite and a name.
struct GiftSlotsView {
  static constexpr int kSlots = 3;

  Node root;
  Node Slot(int k) const { return root.Child("Reward_" + std::to_string(k)); }
  // Shows the rewards of the list, and hides the slots beyond it.
  void Draw(const Json& rewards) const;
};

struct RecallView {
  static constexpr auto kPrefab = "RecallView";

  Node root;
  Node btnClose = root.Child("BtnClose");
  Node rewardPage = root.Child("RewardDialog");
  Node lbName = rewardPage.Child("LbName");
  Node lbDesc = rewardPage.Child("LbDesc");
  GiftSlotsView rewards{rewardPage.Child("Rewards")};
  Node btnReward = rewardPage.Child("BtnReward");
  Node playPage = root.Child("PlayDialog");
  Node btnPlay = playPage.Child("BtnPlay");
};

struct PushRewardView {
  static constexpr auto kPrefab = "PushRewardView";

  Node root;
  Node lbTitle = root.Child("LbTitle");
  Node lbDesc = root.Child("LbDesc");
  GiftSlotsView rewards{root.Child("Rewards")};
  Node btnReward = root.Child("BtnReward");
};

}  // namespace meja
