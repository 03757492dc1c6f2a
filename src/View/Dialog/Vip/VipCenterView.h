// The widgets of the VIP centre.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

// Finds the card strip, its left and right buttons and the rules box from root. The rules' text
// and close button use full paths below VipPrompt instead of going through rules, so they need
// only root.
struct VipCenterView {
  static constexpr auto kPrefab = "VipCenterView";
  Node root;
  Node photo = root.Child("PlayerPhoto");
  Node photoBackground = root.Child("PhotoBackground");
  Node prompt = root.Child("LbPrompt");
  Node btnPay = root.Child("BtnPay");
  Node btnHelp = root.Child("BtnHelp");
  Node btnLeft = root.Child("BtnLeft");
  Node btnRight = root.Child("BtnRight");
  Node strip = root.Child("Strip");
  Node cards = root.Child("Cards");
  Node rules = root.Child("VipPrompt");
  Node rulesText = root.Child("VipPrompt/PromptLabel");
  Node btnCloseRules = root.Child("VipPrompt/BtnClose");
};

}  // namespace meja
