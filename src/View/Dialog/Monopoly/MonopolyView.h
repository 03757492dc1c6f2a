// The widgets of the dice board and of its offer of a bonus for a video.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

struct MonopolyView {
  static constexpr auto kPrefab = "MonopolyView";

  Node root;
  // The ring: cells "Map_1" to "Map_20", each with "Icon" and "Num", and what walks on them.
  Node board = root.Child("Board");
  Node piece = board.Child("Piece");
  Node movingSprite = board.Child("MovingSprite");
  Node borderSprite = board.Child("BorderSprite");
  Node dicePlay = root.Child("DicePlay");
  Node effectStart = root.Child("EffectStart");
  Node effectEnd = root.Child("EffectEnd");
  Node btnGo = root.Child("BtnGo");
  Node countWin = root.Child("CountWin");
  Node loading = root.Child("Loading");
  Node touchMask = root.Child("TouchMask");
  Node activityTime = root.Child("BackActivityTime");
  // "Column_0" to "Column_5", each but the first with "IconGold", "IconGift", "Label" and
  // "RwdLight/BtnRwd"; "Base" is the line that they stand on.
  Node stages = root.Child("Stages");
  Node yourMark = stages.Child("YourMark");
  Node numIntegral = root.Child("NumIntegral");
  Node tabs = root.Child("Tabs");  // "Tab_1" to "Tab_3".
  Node rankList = root.Child("RankList");
  Node recordList = root.Child("RecordList");
  Node help = root.Child("HelpPage");
  Node helpText = help.Child("HelpText");
  Node loadingList = root.Child("LoadingList");
  Node noData = root.Child("NoData");
};

struct MonopolyRewardView {
  static constexpr auto kPrefab = "MonopolyRewardView";

  Node root;
  Node lbText = root.Child("LbText");
  Node btnWatch = root.Child("BtnWatch");
  Node btnClose = root.Child("BtnClose");
};

}  // namespace meja
