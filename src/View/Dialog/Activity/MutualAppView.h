// The widgets of the partner-app panel: the campaign's description, its seven day cells and the
// help page.
#pragma once

#include <string>

#include "Host/Scene/Node.h"

namespace meja {

// Days 1-4 hold one reward ("IconSprite", "LbName"), days 5-7 two ("IconSprite1", "LbName1" for
// the gold, "IconSprite2", "LbName2" for the gift).
struct MutualAppDay {
  Node root;
  Node border = root.Child("ItemBorder");
  Node past = root.Child("PastSprite");
  Node btnGet = root.Child("BtnGet");
  Node btnLabel = btnGet.Child("Label");
  Node lbDay = root.Child("LbDay");
};

struct MutualAppView {
  static constexpr auto kPrefab = "MutualAppView";

  Node root;
  Node lbDesc = root.Child("LbDesc");
  Node items = root.Child("Items");
  Node btnHelp = root.Child("BtnHelp");
  Node helpView = root.Child("HelpView");

  MutualAppDay Day(int day) const { return {items.Child("Item_" + std::to_string(day))}; }
};

}  // namespace meja
