// The box that offers an update.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

struct UpgradeBoxView {
  static constexpr std::string_view kPrefab = "UpgradeBox";

  Node root;
  Node lbMessage = root.Child("LbMessage");
  Node lbVersion = root.Child("LbVersion");
  Node lbReward = root.Child("LbReward");
  Node btnSubmit = root.Child("BtnSubmit");
  Node btnCancel = root.Child("BtnCancel");
};

}  // namespace meja
