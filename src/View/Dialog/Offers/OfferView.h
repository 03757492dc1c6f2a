// The widgets of the offer dialog. Each of its four prefabs has only the labels that it shows.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

struct OfferView {
  Node root;
  Node btnBuy = root.Child("BtnBuy");
  Node btnSwitch = root.Child("BtnSwitch");

  Node reason = root.Find("PromptBack/Label");
  Node gold = root.Find("LbGold");
  Node before = root.Find("DeletedLabel");
  Node percent = root.Find("MultipleLabel");
  Node cost = root.Find("MoneyLabel");  // Takes the price in place of the buy button.

  Node titlePicture = root.Find("TitlePicture");
  Node bonusPrompt = root.Find("Prompt");
  Node baseGold = root.Find("left_goldBg/left_numberLabel");
  Node bonusGold = root.Find("right_goldBg/right_numberLabel");
};

}  // namespace meja
