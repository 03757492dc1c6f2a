// The widgets of the free-gold centre and of its five tabs.
#pragma once

#include <string>

#include "Host/Scene/Node.h"

namespace meja {

// Finds the widgets of the centre and of its tabs, with one struct for each tab's content.
// FreeGoldView keeps only plain nodes for the five tabs and builds none of the other tables; each
// of those is made separately from a root passed in. Fixed widgets are looked up once, when the
// struct is built, whereas the numbered ones are looked up again at each call of their method.
struct SignInView {
  Node root;
  Node highlight = root.Child("Animation_signin");
  Node bar = root.Child("ProgressBar");

  // The number becomes part of the name, so Day(3) is Reward_3, and the caller must keep to days
  // that the prefab has.
  Node Day(int day) const { return root.Child("Reward_" + std::to_string(day)); }
  // Chest 1, 2 or 3: "GiftBox", "EffGiftBox", and the tooltip "Instruction" with its "Lb2".
  Node Chest(int chest) const { return bar.Child("DayIcon_" + std::to_string(chest)); }
};

struct TaskView {
  Node root;
  Node list = root.Child("TaskList");
  Node completeLabel = root.Child("CompleteLabel");
};

struct LogInRewardView {
  Node root;
  Node reels = root.Child("LoopFocus");
  // DollarFocus shares the parent LoopFocus with the numbered reels; Reel(2), for instance, is
  // LoopFocus/Loop_2.
  Node dollars = reels.Child("DollarFocus");
  Node btnGet = root.Child("BtnGet");
  Node countdown = root.Child("CountTimeBack");
  Node countdownLabel = countdown.Child("CountDownLabel");
  Node btnAds = root.Child("BtnAds");
  Node lbAds = btnAds.Child("LbAds");

  Node Reel(int reel) const { return reels.Child("Loop_" + std::to_string(reel)); }
};

struct PlayGiftView {
  Node root;
  Node lbRewardValue = root.Child("LbRewardValue");
  Node progress = root.Child("ProgressBar");
  Node lbNum = progress.Child("LbNum");
  Node lbComplete = root.Child("LbComplete");
  Node lbCompleteTip = root.Child("LbCompleteTip");
  Node rewards = root.Child("Rewards");
  // The slash leads one level further down, so the full path is Rewards/RewardBuy/LbDescribe. The
  // three reward cells have no fields of their own.
  Node lbDescribe = rewards.Child("RewardBuy/LbDescribe");
  Node btnBuy = rewards.Child("RewardBuy/BtnBuy");
  Node lbPrice = btnBuy.Child("LbPrice");
  Node btnWatch = rewards.Child("RewardAd/BtnWatch");
  Node btnReceive = rewards.Child("RewardReceive/BtnReceive");
};

// The video offer, as the lobby's dialog or as the centre's tab.
struct VideoAdView {
  static constexpr auto kPrefab = "VideoAdView";

  Node root;
  Node lbHint = root.Child("LbHint");
  Node btnWatch = root.Child("BtnWatch");
  Node watchLabel = btnWatch.Child("Label");
  Node watchIcon = btnWatch.Child("Icon");
  Node backLabel = root.Find("BackLabel/Label");  // Only in the tab.
};

struct FreeGoldView {
  static constexpr auto kPrefab = "FreeGoldView";

  Node root;
  Node tabBar = root.Child("BlackBack");
  Node signIn = root.Child("SignIn");
  Node lobbyTask = root.Child("LobbyTask");
  Node logInReward = root.Child("LogInReward");
  Node playGift = root.Child("PlayGift");
  Node video = root.Child("Video");
};

}  // namespace meja
