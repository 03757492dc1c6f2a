/*
 * Draws a spin's cells by weight and works out what they pay. Each cell gets its symbol first and
 * then, if it is a coin, its gold. The finished cells are read in two separate ways, along the pay
 * lines and for their coins, which no line pays. Neither reading changes the cells, and nothing is
 * kept between calls.
 */
#include "standin/Tables/SlotReels.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace meja::standin {
namespace {

using namespace slotSymbol;

// How often each symbol, 1 to 13, comes up in a cell.
constexpr std::array<int, 13> kWeights{14, 14, 12, 12, 10, 8, 6, 4, 3, 3, 4, 1, 1};
// A gold coin carries the bet times one of these.
constexpr std::array<int64_t, 5> kCoinMultiples{1, 2, 3, 5, 10};
// By symbol 1 to 10, what three, four and five cells pay, in stakes of a line.
constexpr std::array<std::array<int64_t, 3>, 10> kPays{{
    {5, 15, 50},
    {5, 15, 50},
    {8, 20, 75},
    {8, 20, 75},
    {10, 30, 100},
    {15, 40, 150},
    {20, 60, 200},
    {30, 100, 400},
    {50, 200, 1000},
    {100, 400, 2000},
}};
constexpr int kLeastHits = 3;

// Takes the weights off the draw in turn until nothing is left of it. They sum to 92, so a draw of
// 30 falls to 16, then 2, then below zero, and gives symbol 3.
int DrawSymbol(Random& random) {
  const int total = std::accumulate(kWeights.begin(), kWeights.end(), 0);
  int draw = random.Int(1, total);
  for (int symbol = 1; symbol <= static_cast<int>(kWeights.size()); ++symbol) {
    draw -= kWeights[symbol - 1];
    if (draw <= 0) return symbol;
  }
  return 1;
}

}  // namespace

bool IsCoin(int symbol) { return symbol >= kCoin && symbol <= kMega; }

SlotCell MakeSlotCell(int symbol, int64_t bet, Random& random) {
  SlotCell cell{.symbol = symbol};
  if (symbol == kCoin) {
    cell.value = bet * kCoinMultiples[random.Int(0, static_cast<int>(kCoinMultiples.size()) - 1)];
  } else if (symbol == kMini) {
    cell.value = bet * kSlotMiniMultiple;
  } else if (symbol == kMega) {
    cell.value = bet * kSlotMegaMultiple;
  }
  return cell;
}

std::vector<SlotCell> DrawSlotCells(Random& random, int64_t bet) {
  std::vector<SlotCell> cells;
  for (int index = 1; index <= slot::kCells; ++index) {
    cells.push_back(MakeSlotCell(DrawSymbol(random), bet, random));
  }
  return cells;
}

// The checks keep both indexes inside the table, which has no row for a coin. Symbol 5 on four
// cells reads row 4, column 1, and pays 30.
int64_t LinePays(int symbol, int hits) {
  if (symbol < 1 || symbol > kWild || hits < kLeastHits) return 0;
  return kPays[symbol - 1][std::min(hits, slot::kColumns) - kLeastHits];
}

// Wild, wild, 5, 5, 7 is four cells of symbol 5. At a bet of 10,000 the stake of a line is 400, so
// it wins 30 times that, 12,000. A set of cells of the wrong size wins nothing.
std::vector<SlotLine> WinningLines(const std::vector<SlotCell>& cells, int64_t bet) {
  std::vector<SlotLine> lines;
  if (std::ssize(cells) != slot::kCells) return lines;
  const int64_t lineStake = bet / slot::kLines;
  for (int line = 1; line <= slot::kLines; ++line) {
    const auto path = slot::LineCells(line);
    int symbol = kWild;
    int hits = 0;
    for (const int index : path) {
      const int here = cells[index - 1].symbol;
      // A coin in column 1 leaves no hits, so the line pays nothing.
      if (IsCoin(here)) break;
      if (here != kWild) {
        if (symbol != kWild && here != symbol) break;
        symbol = here;
      }
      ++hits;
    }
    // The line's symbol is its first plain one, the wilds before it standing in for it.
    if (const int64_t pays = LinePays(symbol, hits); pays > 0) {
      lines.push_back({.line = line, .hits = hits, .symbol = symbol, .win = pays * lineStake});
    }
  }
  return lines;
}

int CountCoins(const std::vector<SlotCell>& cells) {
  return static_cast<int>(
      std::ranges::count_if(cells, [](const SlotCell& cell) { return IsCoin(cell.symbol); }));
}

int64_t CoinsValue(const std::vector<SlotCell>& cells) {
  int64_t sum = 0;
  for (const SlotCell& cell : cells) {
    if (IsCoin(cell.symbol)) sum += cell.value;
  }
  return sum;
}

}  // namespace meja::standin
