// The history of a dice game: the last rolls, newest first. At the table each row has its sum, big
// or small, or the triple mark, and the record button on the table shows the latest roll; the
// hall's rows show the dice alone and its menu opens the panel.
#pragma once

#include "GameBase/Hall/AreaHistory.h"
#include "GameBase/Hall/RecordPanel.h"
#include "GameHilo/DiceRow.h"

namespace meja::dice {

class DiceHistoryControl : public RecordPanel {
 public:
  // `withSums` draws each row's sum, or its triple mark.
  DiceHistoryControl(TableCtrl& table, Node layer, bool withSums);

  // The server's list, oldest first.
  void SetHistory(const std::vector<DiceRow>& oldestFirst, std::optional<std::size_t> most);
  // The roll that the cup has just shown.
  void UpdateHistroyRecord(const DiceRow& roll);

  const AreaHistory<DiceRow>& history() const { return history_; }

 private:
  void ShowRows();
  void DrawRow(Node row, int index) const;
  void ShowLatest(const DiceRow& roll) const;

  const bool withSums_;
  AreaHistory<DiceRow> history_;
};

// Shows the dice of a roll on "Dice_1" to "Dice_3" of the widget.
void ShowDice(Node widget, const DiceRow& roll);

}  // namespace meja::dice
