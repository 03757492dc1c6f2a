#include "GameSlotMachines/ReelRules.h"

#include <algorithm>

namespace meja::slot {
namespace {

// A hot roll waits for a third gold cell no later than column 4, before column 4 when it lies in
// column 3 or earlier.
constexpr int kHotRollCells = 3;
constexpr int kLastCellForAnyRoll = CellIndex(kRows, 4);
constexpr int kLastCellForColumn4 = CellIndex(kRows, 3);

}  // namespace

std::vector<int> WinningCells(HitLine hit) {
  if (hit.line < 1 || hit.line > kLines) return {};
  const auto cells = LineCells(hit.line);
  const int count = std::clamp(hit.count, 0, kColumns);
  return {cells.begin(), cells.begin() + count};
}

bool IsFiveOfAKind(const ReelGrid& grid, std::span<const HitLine> lines) {
  return std::ranges::any_of(lines, [&](HitLine hit) {
    if (hit.count != kColumns) return false;
    int symbol = 0;
    for (const int cell : WinningCells(hit)) {
      const int here = grid[cell - 1].symbol;
      if (here == kWild) continue;
      if (symbol != 0 && here != symbol) return false;
      symbol = here;
    }
    return true;
  });
}

HotRoll HotRollOf(const ReelGrid& grid, bool inFreeSpins) {
  if (inFreeSpins) return {};
  int seen = 0;
  for (int cell = 1; cell <= kCells; ++cell) {
    if (!IsGold(grid[cell - 1].symbol) || ++seen < kHotRollCells) continue;
    // Column 5's roll asks only that there is a hot roll at all.
    if (cell > kLastCellForAnyRoll) return {};
    return {.beforeColumn4 = cell <= kLastCellForColumn4, .beforeColumn5 = true};
  }
  return {};
}

double StopSeconds(HotRoll roll) {
  double seconds = kColumns * kColumnStopSeconds;
  if (roll.beforeColumn4) seconds += kHotRollSeconds;
  if (roll.beforeColumn5) seconds += kHotRollSeconds + kHotRollEndSeconds;
  return seconds;
}

}  // namespace meja::slot
