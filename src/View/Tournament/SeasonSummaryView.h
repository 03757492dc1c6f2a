// The widgets of the season summary.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

// Binds the summary's title, results and close button to its root. The three result labels are
// reached through "SeasonInfo", which has no handle itself, so renaming that node breaks all
// three.
struct SeasonSummaryView {
  static constexpr auto kPrefab = "SeasonSummaryView";
  Node root;
  Node screenMask = root.Child("ScreenMask");
  Node iconTitle = root.Child("IconTitle");
  Node lbSeason = root.Child("IconTitle/LbSeason");
  Node lbRank = root.Child("SeasonInfo/LbRank");
  Node lbReward = root.Child("SeasonInfo/LbReward");
  Node lbIntegral = root.Child("SeasonInfo/LbIntegral");
  Node lbContinue = root.Child("LbContinue");
  Node btnClose = root.Child("BtnClose");
};

}  // namespace meja
