// The widgets of the lobby's top bar.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

// Collects the player's details and the entry buttons from one root. The photo is split over three
// nodes, for the button, the picture and its background, and the money label is likewise looked up
// apart from btnGold, so a change to one handle doesn't reach the others.
struct PlayerView {
  static constexpr auto kPrefab = "PlayerView";
  Node root;
  Node btnPhoto = root.Child("BtnPhoto");
  Node photo = root.Child("Photo");
  Node photoBg = root.Child("PhotoBg");
  Node lbName = root.Child("LbName");
  Node lbLevel = root.Child("LbLevel");
  Node btnGold = root.Child("BtnGold");
  Node lbMoney = root.Child("LbMoney");
  Node btnChest = root.Child("BtnChest");
  Node btnNoble = root.Child("BtnNoble");
  Node btnVideo = root.Child("BtnVideo");
  Node btnWheel = root.Child("BtnWheel");
  Node btnMonopoly = root.Child("BtnMonopoly");
  Node btnScratch = root.Child("BtnScratch");
  Node btnQuiz = root.Child("BtnQuiz");
  Node btnFirstPay = root.Child("BtnFirstPay");
  Node btnPesta = root.Child("BtnPesta");
  Node btnIndiana = root.Child("BtnIndiana");
};

}  // namespace meja
