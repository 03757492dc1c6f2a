// The widgets of a gift's detail.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

// Finds the detail's labels and its three buttons directly below the given root, which must stay
// first because the later fields start from it.
struct GiftDetailView {
  static constexpr auto kPrefab = "GiftDetailView";
  Node root;
  Node icon = root.Child("Icon");
  Node name = root.Child("LbName");
  Node price = root.Child("LbPrice");
  Node validity = root.Child("LbValidity");
  Node receiver = root.Child("LbReceiver");
  Node btnSend = root.Child("BtnSend");
  Node btnSendAll = root.Child("BtnSendAll");
  Node btnUse = root.Child("BtnUse");
};

}  // namespace meja
