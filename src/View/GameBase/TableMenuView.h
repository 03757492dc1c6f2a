// The widgets of a table's menu layer.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

// Turns the root node of a menu layer into handles for its controls. Filling in root by aggregate
// initialisation runs the other lookups in declaration order, so root must stay the first data
// member. The popup's buttons are looked up from root and not through listMenu; redDot alone is
// reached through another node, BtnChest.
struct TableMenuView {
  Node root;
  Node btnMenu = root.Child("BtnMenu");
  Node btnPay = root.Child("BtnPay");
  Node btnChat = root.Child("BtnChat");
  Node btnChest = root.Child("BtnChest");
  Node redDot = root.Child("BtnChest/RedDot");
  Node wifi = root.Child("Wifi");
  Node time = root.Child("Time");
  Node listMenu = root.Child("ListMenu");
  Node btnLeave = root.Child("BtnLeave");
  Node btnStandup = root.Child("BtnStandup");
  Node btnTable = root.Child("BtnTable");
  Node btnPokers = root.Child("BtnPokers");
  Node btnFeedBack = root.Child("BtnFeedBack");
  Node btnSound = root.Child("BtnSound");
  Node btnRoomActivity = root.Child("BtnRoomActivity");
  Node btnBar = root.Child("BtnBar");
  Node matchBar = root.Child("MatchBar");
  Node btnClose = root.Child("BtnClose");
  Node rankPlate = root.Child("RankPlate");
  Node lbRank = root.Child("LbRank");
  Node lbRank2 = root.Child("LbRank2");
  Node lbAudience = root.Child("LbAudience");
};

}  // namespace meja
