// The widgets of the points rank.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

// Holds the handles of a single rank row, resolved from whichever row node is given as root.
struct RankRowView {
  Node root;
  Node photo = root.Child("Photo");
  Node lbRank = root.Child("LbRank");
  Node lbName = root.Child("LbName");
  Node lbIntegral = root.Child("LbIntegral");
  Node iconGender = root.Child("IconGender");
  Node iconCrown = root.Child("IconCrown");
  Node lbReward = root.Child("LbReward");
};

// The list and its countdown, empty and loading labels are separate nodes; rows need a RankRowView
// each.
struct IntegralRankView {
  static constexpr auto kPrefab = "IntegralRankView";
  Node root;
  Node myInfo = root.Child("MyInfo");
  Node rankList = root.Child("RankList");
  Node lbCountDown = root.Child("LbCountDown");
  Node lbNoneRank = root.Child("LbNoneRank");
  Node lbLoading = root.Child("LbLoading");
};

}  // namespace meja
