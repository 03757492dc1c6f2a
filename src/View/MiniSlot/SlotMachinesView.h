// The widgets of the fruit slot: its button bar at a table's menu, its slide-out panel and its
// help.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

struct SlotMachinesBarView {
  static constexpr auto kPrefab = "SlotMachinesBar";

  Node root;
  Node time = root.Child("Time");
  Node won = root.Child("Won");
  Node arrow = root.Child("Arrow");
};

struct SlotMachinesView {
  static constexpr auto kPrefab = "SlotMachinesView";

  Node root;
  Node btnClose = root.Child("BtnClose");
  Node btnHelp = root.Child("BtnHelp");
  Node labelBet = root.Child("LabelBet");
  Node btnBetSub = root.Child("BtnBetSub");
  Node btnBetAdd = root.Child("BtnBetAdd");
  Node labelLine = root.Child("LabelLine");
  Node btnLineSub = root.Child("BtnLineSub");
  Node btnLineAdd = root.Child("BtnLineAdd");
  Node btnAuto = root.Child("BtnAuto");
  Node btnSwitch = root.Child("BtnSwitch");
  Node startBar = root.Child("StartBar");
  Node labelSum = root.Child("LabelSum");
  Node effectBack = root.Child("EffectBack");
  Node sumEffect = root.Child("SumEffect");
  Node fruitPlateEffect = root.Child("FruitPlateEffect");
  // "ScrollView_1" to "_3", "Line_1" to "_8", and "Cell_11" to "_33" with its "PatternEffect".
  Node Reel(int reel) const;
  Node Line(int line) const;
  Node Glow(int row, int reel) const;
};

struct SlotMachinesHelpView {
  static constexpr auto kPrefab = "SlotMachinesHelpView";

  Node root;
};

}  // namespace meja
