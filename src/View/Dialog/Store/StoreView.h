// The widgets of the store screen.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

// Finds the store's lists, tabs, VIP hint and card entry in one pass over root's children. Gold
// and props have separate list nodes, as do the pay modes and their column. Since no lookup goes
// through another member, only root has a fixed place, at the top.
struct StoreView {
  static constexpr auto kPrefab = "StoreView";

  Node root;
  Node money = root.Child("LbMoney");
  Node btnRecord = root.Child("BtnRecord");
  Node btnFeedback = root.Child("BtnFeedback");
  Node btnHelp = root.Child("BtnHelp");
  Node tabs = root.Child("BtnTabs");
  Node vipHint = root.Child("IconHint");
  Node vipText = root.Child("LbVIPHint");
  Node btnVip = root.Child("BtnDetaile");
  Node modeColumn = root.Child("PaymodeColumn");
  Node modes = root.Child("PaymodeList");
  Node goldList = root.Child("GoldList");
  Node propList = root.Child("PropList");
  Node loading = root.Child("Loading");
  Node comeSoon = root.Child("Comesoon");
  Node cardEntry = root.Child("CardEntry");
  Node cardInput = root.Child("Serial2Input");
  Node btnSend = root.Child("BtnSend");
};

}  // namespace meja
