// The widgets of the table's chat panel. Tabs and their pages count from 1.
#pragma once

#include <string>

#include "Host/Scene/Node.h"

namespace meja {

// Finds the fixed widgets once, at initialization, and the numbered ones on request, when a
// function appends the place to a name. The functions can stand above root because their bodies
// run later; root is still the first data member.
struct ChatView {
  static constexpr auto kPrefab = "ChatView";

  Node Tab(int place) const { return root.Child("Tab_" + std::to_string(place)); }
  Node Page(int place) const { return root.Child("Page_" + std::to_string(place)); }
  // SetTab(2) looks up ExpressionTab_2 from root, not from a page or from normalSet or vipSet.
  Node SetTab(int place) const { return root.Child("ExpressionTab_" + std::to_string(place)); }

  Node root;
  Node btnClose = root.Child("BtnClose");
  Node panel = root.Child("ChatPanel");
  Node normalSet = root.Child("NormalExpressions");
  Node vipSet = root.Child("VipExpressions");
  Node sentences = root.Child("Sentences");
  Node lbRecord = root.Child("LbRecord");
  Node noRecord = root.Child("NoRecord");
  Node input = root.Child("ChatInput");
  Node btnSend = root.Child("BtnSend");
};

}  // namespace meja
