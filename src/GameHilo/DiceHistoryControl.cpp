#include "GameHilo/DiceHistoryControl.h"

#include "Common/Functions.h"

namespace meja::dice {

void ShowDice(Node widget, const DiceRow& roll) {
  for (int die = 0; die < 3; ++die) {
    widget.Child(Format("Dice_%d", die + 1)).SetSprite(Format("dot_%d", roll.dice[die]));
  }
}

DiceHistoryControl::DiceHistoryControl(TableCtrl& table, Node layer, bool withSums)
    : RecordPanel(table, layer), withSums_(withSums) {}

void DiceHistoryControl::SetHistory(const std::vector<DiceRow>& oldestFirst,
                                    std::optional<std::size_t> most) {
  history_.Replace(oldestFirst, most);
  if (!oldestFirst.empty()) ShowLatest(oldestFirst.back());
  ShowRows();
  ScrollToTop();
}

void DiceHistoryControl::UpdateHistroyRecord(const DiceRow& roll) {
  ShowLatest(roll);
  if (history_.Add(roll)) ShowRows();
}

void DiceHistoryControl::ShowLatest(const DiceRow& roll) const {
  if (!opener()) return;
  ShowDice(opener(), roll);
  if (!IsOpen()) opener().SetActive(true);
}

void DiceHistoryControl::ShowRows() {
  RecordPanel::ShowRows(history_.rows().size(),
                        [this](Node row, int index) { DrawRow(row, index); });
}

void DiceHistoryControl::DrawRow(Node row, int index) const {
  const std::vector<DiceRow>& rows = history_.rows();
  if (index < 0 || index >= static_cast<int>(rows.size())) return row.SetActive(false);
  row.SetActive(true);
  const DiceRow& roll = rows[index];
  ShowDice(row, roll);
  if (withSums_) {
    const Node number = row.Child("LbNumber");
    number.SetActive(!roll.IsTriple());
    row.Child("LbSpecial").SetActive(roll.IsTriple());
    number.SetLabel(numberString(roll.pointSum));
    number.Child("LbBigSmall").SetLabel(_txt(roll.BigSmall()));
  }
  MarkNewest(row, index);
}

}  // namespace meja::dice
