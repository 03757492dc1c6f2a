// What stands on the screen during the update check.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

struct BootView {
  static constexpr std::string_view kPrefab = "BootView";

  Node root;
  Node lbName = root.Child("LbName");
  Node lbVersion = root.Child("LbVersion");
  Node btnRetry = root.Child("BtnRetry");
};

}  // namespace meja
