/*
 * Turns a game over into rows, reduces them to the seat changes that the chips need, and builds
 * the hooks that update the seats as chips leave or arrive.
 */
#include "GameSamgong/SamgongChips.h"

#include <algorithm>
#include <utility>

#include "Common/Amount.h"
#include "GameSamgong/SamgongRules.h"
#include "Net/Proto/RoomServerSamgong.pb.h"

namespace meja::samgong {

const ChipRules& SamgongChipRules() {
  static const ChipRules kRules{.centre = {0, -30},
                                .scatter = {80, 50},
                                .shareSeconds = 0.5,
                                .collectedSeconds = 1.5,
                                .ownResultSounds = false,
                                .firstDepth = 8,
                                .depthRestartsOnRelease = false};
  return kRules;
}

std::vector<ResultRow> ReadResultRows(const GameOverPushMsg& result) {
  std::vector<ResultRow> rows;
  for (const WinUserInfo& row : result.user_info()) {
    const UserInfo& user = row.user_info();
    ResultRow& read = rows.emplace_back();
    read.change = {
        .seatId = user.seat_id(), .playerId = user.uid(), .change = Amount(row.add_money())};
    // Left empty when the push has no gold, so that a missing amount is not taken for a balance of
    // 0.
    if (user.has_user_money()) read.money = Balance(user.user_money());
  }
  return rows;
}

std::vector<SeatChange> ResultChanges(const std::vector<ResultRow>& rows) {
  std::vector<SeatChange> changes;
  for (const ResultRow& row : rows) changes.push_back(row.change);
  return changes;
}

// The lambda owns the rows, and each hook holds its own copy of it, so both outlive the caller's
// vector.
SettleHooks ResultSeatHooks(std::vector<ResultRow> rows, ResultSeatCalls calls) {
  const auto settle = [rows = std::move(rows), calls](const SeatChange& change) {
    if (change.seatId == kHouseSeat) return;
    // Seat and player must both match, so gold never goes to someone else in that seat. Without a
    // match or an amount, the bet chip is still hidden.
    const auto row = std::ranges::find_if(rows, [&](const ResultRow& row) {
      return row.change.seatId == change.seatId && row.change.playerId == change.playerId;
    });
    if (row != rows.end() && row->money && calls.takeGold) calls.takeGold(change, *row->money);
    if (calls.hideBetChip) calls.hideBetChip(change.seatId);
  };
  return {
      .paid = settle,
      .collected =
          [settle, win = calls.playWinEffect](const SeatChange& winner) {
            // For the house this returns early, yet its win is still shown.
            settle(winner);
            if (win) win(winner.seatId);
          },
  };
}

}  // namespace meja::samgong
