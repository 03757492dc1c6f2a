// A spin as the room shows it: the server's answer read once at the edge into plain records, and
// refused whole when its grid or its lines could not be drawn.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "GameSlotMachines/PayLines.h"
#include "Net/Proto/RoomServerSlot.pb.h"

namespace meja::slot {

// What a spin request asks for: a spin at the chosen bet, plain or automatic, or a free spin at 0.
enum class SpinType { Bet = 1, Free = 2 };

// One cell of the grid: its symbol 1 to 13 and the gold printed on a coin or jackpot symbol.
struct SlotCell {
  int symbol = 0;
  int64_t value = 0;
};

// A winning pay line: the line 1 to 25 and how many of its cells, from column 1, make the win.
struct HitLine {
  int line = 0;
  int count = 0;
};

// What the server says of a player's own spin. The balance and the pool are bounded where they are
// read.
struct SpinResult {
  std::vector<SlotCell> cells;  // kCells of them, column by column.
  std::vector<HitLine> lines;   // In the order in which they are drawn.
  int64_t bet = 0;
  std::optional<int64_t> totalWin;
  std::optional<int64_t> monsterWin;
  int64_t balance = 0;
  std::optional<int64_t> monsterPot;
  // Present whenever the spin starts, goes on with or ends free spins; 0 when it ended them.
  std::optional<int> freeSpins;
};

// Nothing when the grid has other than kCells cells, or a line names no pay line or more cells than
// a line has.
std::optional<SpinResult> ReadSpinResult(const SpinResultRspMsg& answer);

}  // namespace meja::slot
