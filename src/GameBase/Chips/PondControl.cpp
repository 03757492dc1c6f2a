/*
 * Finds a pot's badge by its number, 2 being the child Pond_2, and sets its place, scale and
 * texts.
 */
#include "GameBase/Chips/PondControl.h"

#include "Common/Functions.h"

namespace meja {

void PondControl::SetPond(std::size_t number, Vec2 place, double scale, int64_t amount) const {
  constexpr Vec2 kBelowThePot{0, -40};
  const Node badge = Badge(number);
  if (!badge) return;
  // The distance shrinks with the pot: 40 below it at full scale, 20 at half.
  badge.SetLocalPosition(place + kBelowThePot * scale);
  badge.SetScale(scale);
  badge.Child("Money").SetLabel(numberString(amount));
  badge.Child("Num").SetLabel(std::to_string(number));
}

void PondControl::ClearAll() const {
  for (const Node& badge : layer_.Children()) badge.SetActive(false);
}

Node PondControl::Badge(std::size_t number) const { return layer_.Find(Format("Pond_%d", number)); }

}  // namespace meja
