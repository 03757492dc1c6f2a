// The widgets of the Remi table's result view: the player's title, four rows of players and the two
// buttons.
#pragma once

#include <string>

#include "Host/Scene/Node.h"

namespace meja::remi {

struct AccountRemiRow {
  Node root;
  Node playerPhoto = root.Child("PlayerPhoto");
  Node playerName = root.Child("PlayerName");
  Node winMoney = root.Child("WinMoney");
  Node endScore = root.Child("EndScore");
  Node beforeScore = root.Child("BeforeScore");
  Node scoreBack = root.Child("BeforeScore/ScoreBack");
  Node pokerPos = root.Child("PokerPos");
};

struct AccountRemiWidgets {
  static constexpr int kRows = 4;

  Node root;
  Node winTitle = root.Child("WinTitle");
  Node loseTitle = root.Child("LoseTitle");
  Node btnBack = root.Child("BtnBack");
  Node btnGoon = root.Child("BtnGoon");
  Node lbTime = root.Child("BtnGoon/LbTime");
  AccountRemiRow Row(int number) const { return {root.Child("Player_" + std::to_string(number))}; }
};

}  // namespace meja::remi
