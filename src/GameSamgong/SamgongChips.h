// The chips of the Samgong table: at the game over the losers, the house among them, throw what
// they lost into the middle, and the middle pays each winner in turn. The seats follow the
// chips: a loser's gold drops as his chips leave, and a winner's rises as the last of his arrive.
// The client adds nothing up; the chips only show the server's amounts.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "GameBase/Chips/ChipsControl.h"

namespace meja::samgong {

class GameOverPushMsg;

// The middle a little below the table's centre, a narrow heap, and shares that leave quickly.
const ChipRules& SamgongChipRules();

// One row of a game over, the house's included.
struct ResultRow {
  SeatChange change;
  std::optional<int64_t> money = {};  // The player's gold after the game.
};

std::vector<ResultRow> ReadResultRows(const GameOverPushMsg& result);
std::vector<SeatChange> ResultChanges(const std::vector<ResultRow>& rows);

// What the seats do as the chips reach or leave them. The house seat takes no gold and has no bet
// chip; it shows its win like any other.
struct ResultSeatCalls {
  std::function<void(const SeatChange& row, int64_t money)> takeGold;
  std::function<void(int seatId)> hideBetChip;
  std::function<void(int seatId)> playWinEffect;
};

// A loser's gold drops to his row's and his bet chip goes as his chips leave; a winner's does so
// as the last of his arrive, and he shows his win.
SettleHooks ResultSeatHooks(std::vector<ResultRow> rows, ResultSeatCalls calls);

}  // namespace meja::samgong
