// The widgets of a banker hall's banker queue.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

struct BankerQueueView {
  static constexpr auto kPrefab = "Banker99HView";  // Each hall names its own.

  Node root;
  Node btnBack = root.Child("BtnBack");
  Node btnSubmit = root.Child("BtnSubmit");
  Node submitLabel = btnSubmit.Child("Label");
  Node descLabel = root.Child("DescLabel");
  Node promptLabel = root.Child("PromptLabel");
  Node bankers = root.Child("Bankers");
};

}  // namespace meja
