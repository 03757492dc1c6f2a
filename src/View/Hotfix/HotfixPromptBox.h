// The update check's box for errors and questions.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

struct HotfixPromptBoxView {
  static constexpr std::string_view kPrefab = "HotfixPromptBox";

  Node root;
  Node lbMessage = root.Child("LbMessage");
  Node btnLeft = root.Child("BtnLeft");
  Node btnRight = root.Child("BtnRight");
};

}  // namespace meja
