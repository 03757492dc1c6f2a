/*
 * Does the arithmetic of chips: which values make up an amount, which look a value has, and where
 * pots, stacked chips and loose chips stand. It keeps no state and touches no scene node. Pot
 * places and stack offsets are relative, so the caller adds its own centre and scale.
 */
#include "GameBase/Chips/ChipBreakdown.h"

#include <algorithm>
#include <array>

namespace meja {
namespace {

// Each entry is ten times the one three places back. Index 30 is 10 billion; index 31 would come
// out as 20 billion and is replaced, so the series still ascends.
constexpr auto kStandardUnits = [] {
  std::array<int64_t, 32> units{1, 2, 5};
  for (std::size_t i = 3; i < units.size(); ++i) units[i] = units[i - 3] * 10;
  units.back() = 50'000'000'000;
  return units;
}();

constexpr auto kCompleteUnits = [] {
  std::array<int64_t, 33> units{1, 2, 5};
  for (std::size_t i = 3; i < units.size(); ++i) units[i] = units[i - 3] * 10;
  return units;
}();

constexpr double kPotSpacing = 120;
constexpr std::size_t kLongestSingleRow = 3;
constexpr double kUpperRow = 60;
constexpr double kLowerRow = -40;

constexpr int kChipsInHeap = 15;
constexpr int kMostHeaps = 3;
constexpr double kSquareTilt = 5;
constexpr Vec2 kHeapPlaces[kMostHeaps][kMostHeaps] = {
    {{0, 0}}, {{-15, 30}, {15, 0}}, {{-35, 15}, {0, 50}, {15, 0}}};

// Centres the row on x = 0: two pots stand at -60 and 60, three at -120, 0 and 120. The length
// must be at least 1, because length - 1 is unsigned.
Vec2 PlaceInRow(std::size_t index, std::size_t length, double y) {
  return {(static_cast<double>(index) - static_cast<double>(length - 1) / 2) * kPotSpacing, y};
}

}  // namespace

std::span<const int64_t> StandardChipUnits() { return kStandardUnits; }

std::span<const int64_t> CompleteChipUnits() { return kCompleteUnits; }

std::vector<int64_t> BreakIntoChips(int64_t amount, std::span<const int64_t> units) {
  std::vector<int64_t> values;
  for (auto unit = units.rbegin(); unit != units.rend(); ++unit) {
    // Takes the largest unit as often as it fits, then the next: 380 gives 200, 100, 50, 20, 10.
    // Zero or a negative amount gives no chips.
    for (; *unit <= amount && values.size() < kMostChipsForAnAmount; amount -= *unit) {
      values.push_back(*unit);
    }
  }
  return values;
}

int ChipLook(int64_t value, bool isSquare) {
  while (value >= 10) value /= 10;
  return (value == 2 ? 2 : value == 5 ? 3 : 1) + (isSquare ? 3 : 0);
}

// Beyond three pots the first half goes to the upper row. Of five, pots 0 and 1 stand above, and 2
// to 4 below.
Vec2 PotPlace(std::size_t pot, std::size_t potCount) {
  potCount = std::min(potCount, kMostPots);
  if (pot >= potCount) return {};
  if (potCount <= kLongestSingleRow) return PlaceInRow(pot, potCount, 0);
  const std::size_t upper = potCount / 2;
  return pot < upper ? PlaceInRow(pot, upper, kUpperRow)
                     : PlaceInRow(pot - upper, potCount - upper, kLowerRow);
}

std::vector<StackedChip> StackChips(const std::vector<bool>& isSquare) {
  const int roundCount = static_cast<int>(std::ranges::count(isSquare, false));
  const int squareHeaps = roundCount < std::ssize(isSquare) ? 1 : 0;
  const int roundHeaps =
      std::min((roundCount + kChipsInHeap - 1) / kChipsInHeap, kMostHeaps - squareHeaps);
  const int heaps = roundHeaps + squareHeaps;

  std::vector<StackedChip> stacked;
  int rounds = 0;
  int squares = 0;
  for (const bool square : isSquare) {
    const int number = square ? ++squares : ++rounds;
    // A round chip goes to the highest heap whose number divides its own. With three round heaps,
    // chip 6 goes to heap 3, chip 4 to heap 2 and chip 5 to heap 1, where the search ends at the
    // latest. Square chips share the last heap.
    int heap = square ? heaps : roundHeaps;
    while (!square && number % heap != 0) --heap;
    const double rise = (number - 1) * (square ? 2 : 1);
    const double tilt = !square ? 0 : number % 2 == 0 ? kSquareTilt : -kSquareTilt;
    stacked.push_back({kHeapPlaces[heaps - 1][heap - 1] + Vec2{0, rise}, tilt});
  }
  return stacked;
}

Vec2 SpotAmong(std::span<const Vec2> lying, std::span<const Vec2> candidates, double width) {
  if (candidates.empty()) return {};
  const auto distanceSquared = [](Vec2 a, Vec2 b) {
    const Vec2 apart = a - b;
    return apart.x * apart.x + apart.y * apart.y;
  };
  // Dereferences the minimum, so it may only be called once `lying` is known not to be empty.
  const auto nearest = [&](Vec2 point) {
    return *std::ranges::min_element(lying, {},
                                     [&](Vec2 chip) { return distanceSquared(chip, point); });
  };
  if (lying.empty()) return candidates.front();
  const Vec2 freest = *std::ranges::max_element(
      candidates, {}, [&](Vec2 point) { return distanceSquared(nearest(point), point); });
  const Vec2 neighbour = nearest(freest);
  return distanceSquared(neighbour, freest) < width * width ? neighbour : freest;
}

}  // namespace meja
