// The widgets of the gift code.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

struct CdkeyView {
  static constexpr auto kPrefab = "CdkeyView";

  Node root;
  Node input = root.Child("CdkeyInput");
  Node btnSure = root.Child("BtnSure");
  Node btnFBBBS = root.Child("BtnFBBBS");
};

}  // namespace meja
