/*
 * Splits amounts of money into chip values and picks chip faces by the room's bet list. Apart from
 * TwoChips, the splitters share TakeUnits, going from the largest value down to a cap on the
 * number of chips, so a list may add up to less than its amount. ClaimChips reuses chips that
 * already lie there before it has new ones split off. Bet positions count from 1.
 */
#include "GameBase/Hall/AreaChipMath.h"

#include <algorithm>

#include "Common/Amount.h"

namespace meja {
namespace {

constexpr auto kUnits = [] {
  std::array<int64_t, 23> units{50, 100, 200};
  // Each unit is ten times the one three places before it: 50, 100, 200, 500, 1,000, 2,000 and so
  // on up to 1,000,000,000. The splitters walk this ascending order backwards.
  for (std::size_t i = 3; i < units.size(); ++i) units[i] = units[i - 3] * 10;
  return units;
}();

constexpr int64_t kSyncTenfold = 10;

// Appends as many chips of `value` as fit in `left`, within `most` chips in all.
void TakeUnits(int64_t value, int64_t& left, std::vector<int64_t>& chips, std::size_t most) {
  // The first test prevents a division by zero for an empty bet position, the second keeps the
  // unsigned `most - chips.size()` from wrapping.
  if (value <= 0 || chips.size() >= most) return;
  const int64_t wanted = left / value;
  const auto room = static_cast<int64_t>(most - chips.size());
  const int64_t count = std::min(wanted, room);
  chips.insert(chips.end(), static_cast<std::size_t>(count), value);
  left -= count * value;
}

}  // namespace

int64_t BetList::At(int position) const {
  if (position < 1 || position > count) return 0;
  return values[position - 1];
}

void BetList::Set(std::span<const int64_t> scale) {
  values.fill(0);
  // A scale shorter than `count` leaves zeros, which At() also gives for a position outside the
  // list.
  for (int i = 0; i < count && i < static_cast<int>(scale.size()); ++i) values[i] = scale[i];
}

int64_t BetList::Smallest() const {
  int64_t smallest = 0;
  for (int i = 1; i <= count; ++i) {
    if (At(i) > 0 && (smallest == 0 || At(i) < smallest)) smallest = At(i);
  }
  return smallest;
}

std::span<const int64_t> HallChipUnits() { return kUnits; }

int HallChipLook(int64_t amount, const BetList& bets) {
  // The larger limit is tested first. With the bets 100, 500, 1,000, 5,000 and 10,000, an amount
  // of 20,000 shows face 6, 7,000 shows face 5, and 700, which equals no bet, shows face 1.
  if (bets.At(5) > 0 && amount > bets.At(5)) return 6;
  if (bets.At(4) > 0 && amount > bets.At(4)) return 5;
  for (int position = 1; position <= bets.count; ++position) {
    if (bets.At(position) == amount) return position;
  }
  return 1;
}

int BetValueLook(int64_t amount, const BetList& bets) {
  for (int position = 1; position <= bets.count; ++position) {
    if (bets.At(position) == amount) return position;
  }
  return 1;
}

std::vector<int64_t> GreedyChips(int64_t amount, const BetList& bets, std::size_t most) {
  std::vector<int64_t> chips;
  for (int position = bets.count; position >= 1; --position) {
    TakeUnits(bets.At(position), amount, chips, most);
  }
  return chips;
}

std::vector<int64_t> TwoChips(int64_t total) {
  const auto unit = std::ranges::find_if(kUnits.rbegin(), kUnits.rend(),
                                         [total](int64_t value) { return value <= total; });
  if (unit == kUnits.rend()) return {};
  if (total == *unit) return {*unit};
  // The second chip carries whatever is left and need not be a unit: 750 gives 500 and 250.
  return {*unit, total - *unit};
}

std::vector<int64_t> SyncChips(int64_t amount, const BetList& bets, std::size_t most) {
  int lowest = 0;
  for (int position = bets.count; position >= 1; --position) {
    if (bets.At(position) > 0) lowest = position;
  }
  std::vector<int64_t> chips;
  for (int position = bets.count; position >= 1; --position) {
    const int64_t value = bets.At(position);
    if (value <= 0) continue;
    // With the bets 100, 500 and 1,000, an amount of 15,200 becomes 10,000, 5,000, 100 and 100.
    // The lowest bet keeps its plain value so that small remainders can still be laid.
    TakeUnits(position == lowest ? value : SaturatingMul(value, kSyncTenfold), amount, chips, most);
  }
  return chips;
}

std::vector<int64_t> UnitChips(int64_t amount, std::size_t most) {
  std::vector<int64_t> chips;
  for (auto unit = kUnits.rbegin(); unit != kUnits.rend(); ++unit) {
    TakeUnits(*unit, amount, chips, most);
  }
  return chips;
}

int DefaultChip(int64_t money, const BetList& bets, int64_t factor) {
  const int64_t smallest = bets.Smallest();
  if (smallest <= 0 || money < smallest || factor <= 0) return 0;
  for (int position = bets.count; position >= 2; --position) {
    const int64_t below = bets.At(position - 1);
    // The value one place lower decides: with the bets 100, 500 and 1,000, a factor of 100 and
    // 60,000 in money, 600 reaches 500 and position 3 is chosen. Dividing the money avoids an
    // overflow in the product.
    if (below > 0 && bets.At(position) > 0 && money / factor >= below) return position;
  }
  for (int position = 1; position <= bets.count; ++position) {
    if (bets.At(position) == smallest) return position;
  }
  return 0;
}

Claim ClaimChips(std::vector<LegChip>& chips, int64_t total, ChipFlag flag, int areaId,
                 std::size_t most, const BetList* values) {
  Claim claim;
  if (total <= 0) return claim;
  const auto pass = [&](bool fromArea, std::vector<std::size_t>& taken) {
    for (std::size_t i = 0; i < chips.size(); ++i) {
      LegChip& chip = chips[i];
      // A chip that already bears this flag is spoken for, so neither pass counts it twice.
      const bool fits = chip.flag != flag && chip.value <= total && chip.value > 0;
      if (!fits || (fromArea ? chip.areaId != areaId : chip.areaId != 0)) continue;
      total -= chip.value;
      chip.flag = flag;
      chip.areaId = areaId;
      taken.push_back(i);
    }
  };
  // The area's own chips go first, then those at area 0. For a total of 700, a 500 in the area and
  // a 100 at the banker are claimed, and the last 100 is made new.
  pass(true, claim.kept);
  pass(false, claim.fromBanker);
  // The cap counts the chips already in the list, claimed or not; a full list leaves no room for
  // new ones.
  const std::size_t room = most > chips.size() ? most - chips.size() : 0;
  claim.made = values ? GreedyChips(total, *values, room) : UnitChips(total, room);
  return claim;
}

}  // namespace meja
