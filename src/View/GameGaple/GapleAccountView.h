// The widgets of the domino table's result view: four rows of players and the two buttons.
#pragma once

#include <string>

#include "Host/Scene/Node.h"

namespace meja::gaple {

// Resolves the widgets of a single row from that row's own node, so the same names can recur under
// each player. The type box, the card list and the number badge are reached by path, which ties
// them to the prefab's nesting.
struct GapleAccountRow {
  Node root;
  Node playerPhoto = root.Child("PlayerPhoto");
  Node playerName = root.Child("PlayerName");
  Node money = root.Child("money");
  Node winIcon = root.Child("win_icon");
  Node cardType = root.Child("cardtypebg");
  Node cardTypeLabel = root.Child("cardtypebg/Label");
  Node loseDetail = root.Child("LbLoseDetail");
  Node cardRoot = root.Child("cardlist/cardbgroot");
  Node numberBg = root.Child("cardlist/numberbg");
  Node numberLabel = root.Child("cardlist/numberbg/Label");
};

struct GapleAccountWidgets {
  static constexpr int kRows = 4;

  Node root;
  Node btnBack = root.Child("BtnBack");
  Node btnGoon = root.Child("BtnGoon");
  Node lbWait = root.Child("BtnGoon/LbTime");
  // Row(2) looks up "Player_2" and then each widget below it, again on each call; number isn't
  // checked against kRows.
  GapleAccountRow Row(int number) const { return {root.Child("Player_" + std::to_string(number))}; }
};

}  // namespace meja::gaple
