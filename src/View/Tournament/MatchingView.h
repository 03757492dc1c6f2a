// The widgets of the matching dialog.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

// Binds the dialog's people count, timer, rewards and effects to its root. The reward labels are
// numbered, so they are found by place on request instead of being kept as members.
struct MatchingView {
  static constexpr auto kPrefab = "MatchingView";
  static constexpr int REWARDINFO_NUM = 2;

  // LbGold(1) gives "LbGold_1" under rewardInfos; place isn't checked against REWARDINFO_NUM.
  Node LbGold(int place) const { return rewardInfos.Child("LbGold_" + std::to_string(place)); }
  Node LbIntegral(int place) const {
    return rewardInfos.Child("LbIntegral_" + std::to_string(place));
  }

  Node root;
  Node iconSlash = root.Child("IconSlash");
  Node lbNowPeople = root.Child("LbNowPeople");
  Node lbMaxPeople = root.Child("LbMaxPeople");
  Node lbRaiseBlind = root.Child("LbRaiseBlind");
  Node rewardInfos = root.Child("RewardInfos");
  Node lbTime = root.Child("LbTime");
  Node lbWithdrawDesc = root.Child("LbWithdrawDesc");
  Node btnWithdraw = root.Child("BtnWithdraw");
  Node lbMatchSuccess = root.Child("LbMatchSuccess");
  Node effBlink = root.Child("EffBlink");
  Node effectBurst = root.Child("EffectBurst");
};

}  // namespace meja
