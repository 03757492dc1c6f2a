// The slot room's reels as the stand-in plays them: fifteen cells drawn with weights, the pay
// lines that win and what they pay. Pure, apart from the random source that draws the cells.
#pragma once

#include <cstdint>
#include <vector>

#include "GameSlotMachines/PayLines.h"
#include "Host/Runtime/Random.h"

namespace meja::standin {

namespace slotSymbol {
inline constexpr int kLastPlain = 9;
inline constexpr int kWild = 10;
inline constexpr int kCoin = 11;
inline constexpr int kMini = 12;  // A coin worth the mini jackpot.
inline constexpr int kMega = 13;  // A coin worth the mega jackpot.
}  // namespace slotSymbol

// A spin's multipliers of the bet: the jackpot labels and the collected jackpot symbols.
inline constexpr int kSlotMiniMultiple = 50;
inline constexpr int kSlotMegaMultiple = 200;
inline constexpr int kSlotMonsterMultiple = 500;
// Gold coins and jackpot symbols from this many on start free spins.
inline constexpr int kCoinsForFreeSpins = 3;

struct SlotCell {
  int symbol = 1;
  int64_t value = 0;  // The gold on a coin or jackpot symbol; 0 on the others.
};

// One of the pay lines that wins, with what it pays on its own.
struct SlotLine {
  int line = 0;  // 1 to 25.
  int hits = 0;  // The winning cells, from column 1: 3 to 5.
  int symbol = 0;
  int64_t win = 0;
};

// A gold coin or a jackpot symbol: the cells that stick during free spins.
bool IsCoin(int symbol);
// The cell's index (from 1) holds cells[index - 1].
std::vector<SlotCell> DrawSlotCells(Random& random, int64_t bet);
// A cell for a symbol, with the value that a coin or jackpot symbol carries at this bet.
SlotCell MakeSlotCell(int symbol, int64_t bet, Random& random);
// A line wins on its first three to five cells of one plain symbol, wilds standing in for it; a
// line of wilds alone is the wild's own. Coins and jackpot symbols stand for nothing. The lines
// come in their order, 1 first.
std::vector<SlotLine> WinningLines(const std::vector<SlotCell>& cells, int64_t bet);
// What `hits` cells of the symbol pay on one line, as a multiple of the stake of a line (the bet
// over 25); 0 for fewer than three.
int64_t LinePays(int symbol, int hits);
int CountCoins(const std::vector<SlotCell>& cells);
int64_t CoinsValue(const std::vector<SlotCell>& cells);

}  // namespace meja::standin
