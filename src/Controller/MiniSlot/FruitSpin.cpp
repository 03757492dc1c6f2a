#include "Controller/MiniSlot/FruitSpin.h"

#include <algorithm>
#include <cmath>

#include "Common/Amount.h"
#include "Common/Functions.h"

namespace meja {
namespace {

constexpr FruitCell kLines[kFruitLines][kFruitReels] = {
    {{2, 1}, {2, 2}, {2, 3}},  // the middle row
    {{1, 1}, {1, 2}, {1, 3}},  // the top row
    {{3, 1}, {3, 2}, {3, 3}},  // the bottom row
    {{1, 1}, {2, 2}, {3, 3}},  // down from the top left
    {{1, 3}, {2, 2}, {3, 1}},  // down from the top right
    {{1, 1}, {2, 1}, {3, 1}},  // the left reel
    {{1, 2}, {2, 2}, {3, 2}},  // the middle reel
    {{1, 3}, {2, 3}, {3, 3}},  // the right reel
};

}  // namespace

std::string FruitCell::Key() const { return Format("%s%s", row, reel); }

std::span<const FruitCell, kFruitReels> CellsOfLine(int line) {
  return std::span<const FruitCell, kFruitReels>(kLines[std::clamp(line, 1, kFruitLines) - 1]);
}

FruitSpin FruitSpin::From(const Json& answer) {
  FruitSpin spin;
  spin.money = ReadBalance(answer["money"]);
  for (int row = 1; row <= kFruitRows; ++row) {
    for (int reel = 1; reel <= kFruitReels; ++reel) {
      const FruitCell cell{row, reel};
      const double symbol = answer["hit_icons"][cell.Key()].Number();
      if (symbol < 1 || symbol > kFruitSymbols || symbol != std::floor(symbol)) continue;
      spin.icons[cell.Index()] = static_cast<int>(symbol);
    }
  }
  // Only as many as there are line widgets, and only lines that exist.
  for (const Json& line : answer["hit_lines"].Items()) {
    const int number = line.Int();
    if (number < 1 || number > kFruitLines ||
        std::ranges::find(spin.lines, number) != spin.lines.end())
      continue;
    spin.lines.push_back(number);
  }
  spin.isFruit = answer["isfruit"].Int() == 1;
  spin.reward = std::max<int64_t>(0, ReadAmount(answer["reward"], 0));
  spin.sumRate = answer["sum_rate"].Number();
  return spin;
}

std::vector<FruitCell> FruitSpin::HitCells() const {
  std::vector<FruitCell> cells;
  for (const int line : lines) {
    for (const FruitCell& cell : CellsOfLine(line)) {
      if (std::ranges::find(cells, cell) == cells.end()) cells.push_back(cell);
    }
  }
  return cells;
}

}  // namespace meja
