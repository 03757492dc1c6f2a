// The widgets of the settings.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

// Resolves the player's photo and name, the three tabs and the buttons directly from root by child
// name, once, when the struct is initialized; root is declared first for that reason.
struct SettingsView {
  static constexpr auto kPrefab = "SettingsView";

  Node root;
  Node photo = root.Child("Photo");
  Node photoBack = root.Child("PhotoBack");
  Node lbName = root.Child("LbName");
  Node lbVersion = root.Child("LbVersion");
  Node tabMusic = root.Child("TabMusic");
  Node tabSound = root.Child("TabSound");
  Node tabClear = root.Child("TabClear");
  Node btnLogout = root.Child("BtnLogout");
  Node btnCdkey = root.Child("BtnCdkey");
  Node btnScore = root.Child("BtnScore");
  Node btnFBbbs = root.Child("BtnFBbbs");
};

}  // namespace meja
