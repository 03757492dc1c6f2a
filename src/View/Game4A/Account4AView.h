// The widgets of the card-compare table's settlement box: the player's win or loss look, five rows
// of players and the two buttons.
#pragma once

#include <string>

#include "Host/Scene/Node.h"

namespace meja::game4a {

struct Account4ARow {
  Node root;
  Node playerPhoto = root.Child("PlayerPhoto");
  Node playerName = root.Child("PlayerName");
  Node winMoney = root.Child("WinMoney");
  Node loseMoney = root.Child("LoseMoney");
};

struct Account4AWidgets {
  static constexpr int kRows = 5;

  Node root;
  Node box = root.Child("Account4A");
  Node lightImage = box.Child("LightImage");
  Node imagePig = box.Child("ImagePig");
  Node lightBack = box.Child("LightBack");
  Node btnBack = box.Child("BtnBack");
  Node btnGoon = box.Child("BtnGoon");
  Node spriteTitle = box.Child("SpriteTitle");
  Node labelWin = spriteTitle.Child("LabelWin");
  Node labelLose = spriteTitle.Child("LabelLose");
  Account4ARow Row(int number) const { return {box.Child("Player_" + std::to_string(number))}; }
};

}  // namespace meja::game4a
