// The widgets of the slot room's help: a strip of pages side by side, the arrows, and a dot for
// each page under "Tabs".
#pragma once

#include <string>

#include "Host/Scene/Node.h"

namespace meja::slot {

struct SlotHelpView {
  static constexpr auto kPrefab = "SlotHelpView";

  Node root;
  Node btnClose = root.Child("BtnClose");
  Node btnLeft = root.Child("BtnLeft");
  Node btnRight = root.Child("BtnRight");
  Node dragArea = root.Child("DragScrollView");
  Node strip = root.Child("DragScrollView/PageStrip");
  Node tabs = root.Child("Tabs");
  Node lines = root.Child("PayLines");

  Node Dot(int page) const { return tabs.Child("Tab_" + std::to_string(page)); }
};

}  // namespace meja::slot
