// The widgets of the room list.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

// Binds the room list's header, its lists and its buttons to one root. tableList and tables are
// two different nodes with similar names.
struct TableView {
  static constexpr auto kPrefab = "TableView";
  Node root;
  Node lbTitle = root.Child("LbTitle");
  Node lbMoney = root.Child("LbMoney");
  Node btnAddGold = root.Child("BtnAddGold");
  Node btnHelp = root.Child("BtnHelp");
  Node tableList = root.Child("TableList");
  Node tables = root.Child("Tables");
  Node btnQuickPlay = root.Child("BtnQuickPlay");
  Node btnSwitch = root.Child("BtnSwitch");
};

}  // namespace meja
