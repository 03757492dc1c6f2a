// The widgets of the exit dialog.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

struct AppExitView {
  static constexpr auto kPrefab = "AppExitView";
  Node root;
  Node lbMessage = root.Child("LbMessage");
  Node btnLeave = root.Child("BtnLeave");
  Node btnGoOn = root.Child("BtnGoOn");
};

}  // namespace meja
