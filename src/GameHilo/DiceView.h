// The roots of a dice game's scene, BigSmallView or ExtendHView, each handed to its control.
#pragma once

#include <string_view>

#include "Host/Scene/Node.h"

namespace meja::dice {

struct DiceView {
  Node root;
  std::string_view selectorPath;  // DiceRules::chipSelector.
  Node betCtrl = root.Child(selectorPath);
  Node menuPanel = root.Child("MenuPanel");
  Node chips = root.Child("Bet_Chips");
  Node betTable = root.Child("Bet_Table");
  Node betTotal = root.Child("Bet_Total");
  Node seats = root.Child("PlayerSeats");
  Node others = root.Child("Others");
  Node diceCup = others.Child("DiceCup");
  Node prompt = root.Child("Prompt");
  Node gameTips = others.Child("GameTips");
  Node dealer = root.Child("Dealer");
  Node alarmClock = root.Child("AlarmClock");
  Node finger = root.Child("Finger");
  Node history = root.Child("HistoryRecord");
  Node propLayer = root.Child("PropLayer");
};

}  // namespace meja::dice
