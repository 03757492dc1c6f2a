#include "GameHilo/DiceHistoryControl.h"

#include "Common/Functions.h"

namespace meja::dice {

void ShowDice(Node widget, const DiceRow& roll) {
  for (int die = 0; die < 3; ++die) {
    // A face the atlas lacks is no die: it is left out rather than drawn blank.
    const Node face = widget.Child(Format("Dice_%d", die + 1));
    face.SetActive(face.TrySetSprite(Format("dot_%d", roll.dice[die])));
  }
}

void DiceHistoryControl::ShowLatest(const DiceRow& roll) {
  if (!opener()) return;
  ShowDice(opener(), roll);
  if (!IsOpen()) opener().SetActive(true);
}

void DiceHistoryControl::DrawRow(Node row, const DiceRow& roll) const {
  ShowDice(row, roll);
  if (!withSums_) return;
  const Node number = row.Child("LbNumber");
  number.SetActive(!roll.IsTriple());
  row.Child("LbSpecial").SetActive(roll.IsTriple());
  number.SetLabel(numberString(roll.pointSum));
  number.Child("LbBigSmall").SetLabel(_txt(roll.BigSmall()));
}

}  // namespace meja::dice
