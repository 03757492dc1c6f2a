// The widgets of the lobby's bottom menu.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

// Looks up the bar's buttons and those of its "more" panel once, when the struct is built around a
// root. The panel, the area that closes it and the buttons are all looked up from root, so the
// code here doesn't show which button belongs to the panel.
struct MenuView {
  static constexpr auto kPrefab = "MenuView";
  Node root;
  Node btnFriends = root.Child("BtnFriends");
  Node btnRank = root.Child("BtnRank");
  Node btnBank = root.Child("BtnBank");
  Node btnVip = root.Child("BtnVip");
  Node btnFreeGold = root.Child("BtnFreeGold");
  Node btnActivity = root.Child("BtnActivity");
  Node btnMore = root.Child("BtnMore");
  Node btnQuickGame = root.Child("BtnQuickGame");
  Node btnStore = root.Child("BtnStore");
  Node lbPercent = root.Child("LbPercent");
  Node morePanel = root.Child("MorePanel");
  Node closeArea = root.Child("CloseArea");
  Node btnSettings = root.Child("BtnSettings");
  Node btnFeedback = root.Child("BtnFeedback");
  Node btnRebate = root.Child("BtnRebate");
  Node btnHorn = root.Child("BtnHorn");
  Node btnFans = root.Child("BtnFans");
};

}  // namespace meja
