/*
 * Keeps one label for each area, which shows the player's bet and, once the area pays, his win
 * with the multiplier. ClearAreaTotal hides them all and sets the bet back to 0.
 */
#include "GameHilo/DiceTotalControl.h"

#include "Common/Functions.h"
#include "Http/Data/GamePlayer.h"

namespace meja::dice {

DiceTotalControl::DiceTotalControl(TableCtrl& table, Node layer) : TableControl(table) {
  // The number of children is taken as the number of areas, so the layer must hold nothing but the
  // totals.
  const std::size_t count = layer.Children().size();
  for (int areaId = 1; areaId <= static_cast<int>(count); ++areaId) {
    totals_.push_back(layer.Child(Format("ChipsTotal_%d", areaId)));
  }
  ClearAreaTotal();
}

Node DiceTotalControl::Total(int areaId) const {
  // With six areas, ids 1 to 6 give entries 0 to 5, while 0 or 7 gives an empty node, which the
  // callers skip.
  if (areaId < 1 || areaId > AreaCount()) return {};
  return totals_[areaId - 1];
}

void DiceTotalControl::SetAreaTotal(int areaId, int64_t own) {
  const Node total = Total(areaId);
  if (!total) return;
  total.SetActive(true);
  total.Child("Number").SetLabel(numberString(own));
  total.Child("Multiple").SetActive(false);
  ownBetMoney_ = own;
}

void DiceTotalControl::SetWinAreaTotal(const AreaPayout& payout) {
  const Node total = Total(payout.areaId);
  if (!total) return;
  const auto own = std::ranges::find(payout.winners, Player().playerId, &AreaWinner::uid);
  if (own == payout.winners.end()) return;
  total.SetActive(true);
  // The win replaces the bet on the label, but `ownBetMoney_` keeps the bet.
  total.Child("Number").SetLabel(numberString(own->win));
  const Node multiple = total.Child("Multiple");
  multiple.SetLabel(Format("*%d", payout.multiplier));
  multiple.SetActive(true);
  multiple.PlayTween().Then(scope(), [multiple] {
    multiple.StopTween();
    multiple.SetActive(false);
  });
}

void DiceTotalControl::ClearAreaTotal() {
  for (const Node& total : totals_) total.SetActive(false);
  ownBetMoney_ = 0;
}

}  // namespace meja::dice
