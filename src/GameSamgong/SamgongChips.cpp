#include "GameSamgong/SamgongChips.h"

#include <algorithm>
#include <utility>

#include "Common/Amount.h"
#include "GameBase/Seats/RingSeats.h"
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
    if (user.has_user_money()) read.money = Balance(user.user_money());
  }
  return rows;
}

std::vector<SeatChange> ResultChanges(const std::vector<ResultRow>& rows) {
  std::vector<SeatChange> changes;
  for (const ResultRow& row : rows) changes.push_back(row.change);
  return changes;
}

SettleHooks ResultSeatHooks(RingSeats& seats, std::vector<ResultRow> rows,
                            std::function<void(int64_t won)> houseWon) {
  const auto settle = [&seats, rows = std::move(rows)](const SeatChange& change) {
    const auto row = std::ranges::find_if(rows, [&](const ResultRow& row) {
      return row.change.seatId == change.seatId && row.change.playerId == change.playerId;
    });
    if (row != rows.end() && row->money) {
      seats.UpdatePlayer(change.playerId, change.seatId, {.playerMoney = row->money});
    }
    if (seats.Holds(change.seatId, change.playerId)) {
      seats.GetPlayerSeat(change.seatId)->UpdateBetInfo(0);
    }
  };
  return {
      .paid =
          [settle](const SeatChange& loser) {
            if (loser.seatId != kHouseSeat) settle(loser);
          },
      .collected =
          [&seats, settle, houseWon = std::move(houseWon)](const SeatChange& winner) {
            if (winner.seatId != kHouseSeat) {
              settle(winner);
              seats.PlayWinEffect(winner.seatId, winner.change);
            } else if (houseWon) {
              houseWon(winner.change);
            }
          },
  };
}

}  // namespace meja::samgong
