// The widgets of the payment overlay.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

struct PayLoadingView {
  static constexpr auto kPrefab = "PayLoadingView";

  Node root;
  Node waiting = root.Child("Waiting");
  Node icon = root.Child("Icon");
  Node statusLabel = root.Child("lbText");
  Node btnCancel = root.Child("BtnCancel");
};

}  // namespace meja
