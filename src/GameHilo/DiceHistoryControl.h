// The history of a dice game: the last rolls, newest first. At the table each row has its sum, big
// or small, or the triple mark, and the record button on the table shows the latest roll; the
// hall's rows show the dice alone and its menu opens the panel.
#pragma once

#include "GameBase/Hall/RecordPanel.h"
#include "GameHilo/DiceRow.h"

namespace meja::dice {

class DiceHistoryControl : public HistoryPanel<DiceRow> {
 public:
  // `withSums` draws each row's sum, or its triple mark.
  DiceHistoryControl(TableCtrl& table, Node layer, bool withSums)
      : HistoryPanel(table, layer), withSums_(withSums) {}

 private:
  void DrawRow(Node row, const DiceRow& roll) const override;
  void ShowLatest(const DiceRow& roll) override;

  const bool withSums_;
};

// Shows the dice of a roll on "Dice_1" to "Dice_3" of the widget.
void ShowDice(Node widget, const DiceRow& roll);

}  // namespace meja::dice
