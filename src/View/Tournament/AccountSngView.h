// The widgets of a match's result.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

// Binds the medals, the reward labels, the buttons and the winner's photo to one root. First and
// second place have medals of their own, and the third medal node carries a number label for the
// other places. Two nodes are named "LbNo", so their full paths tell lbPlace from lbHeadline.
struct AccountSngView {
  static constexpr auto kPrefab = "AccountSngView";
  Node root;
  Node effColoured = root.Child("EffColoured");
  Node resultAnim = root.Child("ResultAnim");
  Node firstMedal = root.Child("Medal/No_1");
  Node secondMedal = root.Child("Medal/No_2");
  Node otherMedal = root.Child("Medal/No_3");
  Node lbPlace = root.Child("Medal/No_3/LbNo");
  Node lbHeadline = root.Child("ResultAnim/LbNo");
  Node btnShare = root.Child("Btns/BtnShare");
  Node btnSidelines = root.Child("Btns/BtnSidelines");
  Node btnNext = root.Child("Btns/BtnNext");
  Node btnExit = root.Child("Btns/BtnExit");
  Node lbReward = root.Child("Reward/LbReward");
  Node lbGold = root.Child("Reward/LbGold");
  Node lbIntegral = root.Child("Reward/LbIntegral");
  Node winerPhoto = root.Child("WinerPhoto");
  Node name = root.Child("WinerPhoto/Name");
  Node nameBg = root.Child("NameBg");
};

}  // namespace meja
