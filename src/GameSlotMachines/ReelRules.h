// What the slot room reads from a spin's cells before it shows them: the five of a kind, the hot
// roll and how long the reels take to stop. The server has decided the outcome; these only choose
// the show.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "GameSlotMachines/PayLines.h"
#include "GameSlotMachines/SpinResult.h"

namespace meja::slot {

inline constexpr int kSymbols = 13;
inline constexpr int kWild = 10;
inline constexpr int kGoldCoin = 11;
inline constexpr int kMiniJackpot = 12;
inline constexpr int kMegaJackpot = 13;

// Gold coins and jackpot symbols: they stand above the other cells, and stick in free spins.
constexpr bool IsGold(int symbol) { return symbol >= kGoldCoin && symbol <= kMegaJackpot; }

// The cells by cell index - 1.
using ReelGrid = std::array<SlotCell, kCells>;

// The cells that win on the line: the first `count` of it, from column 1.
std::vector<int> WinningCells(HitLine hit);

// A line that wins on all five cells with one symbol, wilds standing in for it (five wilds too).
bool IsFiveOfAKind(const ReelGrid& grid, std::span<const HitLine> lines);

// A hot roll speeds up the reels still running when three gold cells are out and a fourth could
// follow: before column 4 when the third lies in columns 1 to 3, and before column 5 whenever the
// third lies in columns 1 to 4. Never in free spins.
struct HotRoll {
  bool beforeColumn4 = false;
  bool beforeColumn5 = false;
  bool operator==(const HotRoll&) const = default;
};
HotRoll HotRollOf(const ReelGrid& grid, bool inFreeSpins);

// Seconds of the stop, from the first column's to the end: 0.2 a column, 1.8 for each hot roll,
// and 0.2 to end one.
inline constexpr double kColumnStopSeconds = 0.2;
inline constexpr double kHotRollSeconds = 1.8;
inline constexpr double kHotRollEndSeconds = 0.2;
double StopSeconds(HotRoll roll);

}  // namespace meja::slot
