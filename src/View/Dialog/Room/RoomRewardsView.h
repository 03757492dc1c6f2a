// The widgets of the room rewards panel and of one of its rows.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

struct RoomRewardRow {
  Node root;
  Node icon = root.Child("Icon");
  Node picture = root.Child("Picture");
  Node lbName = root.Child("LbName");
  Node lbPrompt = root.Child("LbPrompt");
  Node claimMark = root.Child("ClaimMark");
};

struct RoomRewardsView {
  static constexpr auto kPrefab = "RoomRewardsView";
  Node root;
  Node btnClose = root.Child("BtnClose");
  Node panel = root.Child("RewardsPanel");
  Node scroll = root.Child("RewardScroll");
  Node list = root.Child("RewardList");
  Node loading = root.Child("Loading");
  Node lbEmpty = root.Child("LbEmpty");
};

}  // namespace meja
