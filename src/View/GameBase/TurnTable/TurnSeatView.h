// The widgets that a turn table's seat adds to the face, and its seat layer.
#pragma once

#include <string>

#include "Host/Scene/Node.h"

namespace meja {

struct TurnSeatView {
  Node root;
  Node lbChips = root.Child("LbChips");
  Node iconChips = root.Child("IconChips");
  Node goldAnimat = root.Child("GoldAnimat");
  Node goldWin = root.Child("GoldAnimat/GoldWin");
  Node goldLose = root.Child("GoldAnimat/GoldLose");
  Node winEffect = root.Child("WinEffect");
  Node effect1 = root.Child("WinEffect/Effect_1");
  Node effect2 = root.Child("WinEffect/Effect_2");
  Node bankerPos = root.Child("Banker_pos");
  Node alarmPos = root.Child("Alarm_pos");
  Node progress = root.Child("Progress");
  Node totalScore = root.Child("TotalScore");
  Node scoreBg = root.Child("TotalScore/ScoreBg");
  Node sitdownAnim = root.Child("SitdownAnim");
  Node orderState = root.Child("OrderState");
};

// "PlayerSeat_0", the player's own at the bottom, and the others on around the table.
struct TurnSeatsLayerView {
  Node root;
  Node Seat(int place) const { return root.Child("PlayerSeat_" + std::to_string(place)); }
};

}  // namespace meja
