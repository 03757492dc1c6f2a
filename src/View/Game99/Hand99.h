// The widgets of one position's hand.
#pragma once

#include "Host/Scene/Node.h"

namespace meja::game99 {

struct Hand99 {
  Node root;
  Node score = root.Child("PokerScore");
  Node special = root.Child("Special");
  Node specialLabel = special.Child("SpecialLabel");
  Node goldAnimat = root.Child("GoldAnimat");
  // Only the bottom position has these two.
  Node prompt = root.Find("Prompt");
  Node promptEffect = root.Find("PromptEffectBg");
};

}  // namespace meja::game99
