/*
 * Keeps the pots' badges and the total label in step with the amounts it is given. SyncPond goes
 * through all the badges and leaves each to UpdataPond, which can also be called for a single pot.
 * No amounts are stored, so each call has to bring them.
 */
#include "GamePoker/PondControl.h"

#include "GamePoker/TableLook.h"
#include "Http/Data/GameConfig.h"

namespace meja::poker {

PondControl::PondControl(TableCtrl& table, Node layer)
    : TableControl(table),
      layer_(layer),
      total_(layer.Child("PondTotal")),
      bigBlind_(Config().bigBlind) {}

Node PondControl::Badge(int pond) const {
  // Pot 0 has the node Pond_1 and pot 7 Pond_8; any other number gives an empty node.
  return pond >= 0 && pond < kMostPonds ? layer_.Child(Format("Pond_%d", pond + 1)) : Node();
}

void PondControl::SetPondTotal(int64_t amount) const {
  if (amount <= 0) return;
  total_.SetLabel(Format(_txt("底池:  %s"), numberFormat(amount)));
  total_.SetActive(true);
}

void PondControl::SyncPond(const std::vector<int64_t>& amounts) const {
  const int count = static_cast<int>(amounts.size());
  for (int pond = 0; pond < kMostPonds; ++pond) {
    // The place depends on the number of pots, so a new side pot shifts the main one.
    Badge(pond).SetLocalPosition(PondPlace(pond, count));
    UpdataPond(pond, pond < count ? amounts[pond] : 0);
  }
}

void PondControl::UpdataPond(int pond, int64_t amount) const {
  const Node badge = Badge(pond);
  if (amount <= 0 || !badge) return badge.SetActive(false);
  badge.Child("Money").SetLabel(numberString(amount));
  badge.Child("SpriteChip").SetSprite(ChipSprite(amount, bigBlind_));
}

void PondControl::Reset() const {
  SyncPond({});
  // Hidden directly, since SetPondTotal ignores an amount of 0.
  total_.SetActive(false);
}

Vec2 PondControl::GetPondChipPosition(int pond) const {
  return Badge(pond).Find("SpriteChip").Position();
}

// The place of a lone pot, the middle of the row, even while several are out.
Vec2 PondControl::GetPondCenterPosition() const { return layer_.ToWorld(PondPlace(0, 1)); }

}  // namespace meja::poker
