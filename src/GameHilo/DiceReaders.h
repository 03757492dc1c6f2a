// The dice games' betting, result and history messages as plain records, read once at the edge.
// The readers that the dice share with the banker halls stand in HallBetReaders.h.
#pragma once

#include <optional>
#include <vector>

#include "GameBase/BankerHall/HallBetReaders.h"
#include "GameHilo/DiceRow.h"
#include "Net/Proto/RoomServer.pb.h"

namespace meja::dice {

using banker_hall::ReadAreaMoney;
using banker_hall::ReadNoSeatBets;
using banker_hall::ReadOwnBet;
using banker_hall::ReadPayouts;
using banker_hall::ReadSeatBet;

// The five bet scales; the table takes the first four.
inline std::vector<int64_t> ReadBetScale(const LoginRoomSuccessRepMsg& login) {
  return {Amount(login.bet_scale1()), Amount(login.bet_scale2()), Amount(login.bet_scale3()),
          Amount(login.bet_scale4()), Amount(login.bet_scale5())};
}

// Which of the table's areas won. An area id that names no area is left out.
inline WinningAreas ReadWinningAreas(const LotteryPushMsg& result, int areaCount) {
  WinningAreas outcome{.result = std::vector<int>(std::max(areaCount, 0), 0),
                       .gamblingId = result.gambling_id()};
  for (const auto& area : result.winarea_info()) {
    if (area.area_id() >= 1 && area.area_id() <= areaCount) outcome.result[area.area_id() - 1] = 1;
  }
  return outcome;
}

inline DiceRow ReadRoll(const LotteryPushMsg& result) {
  return RollOf({result.dice_pt1(), result.dice_pt2(), result.dice_pt3()}, result.gambling_id());
}

// Oldest first, as the server lists them, with the server's sums.
inline std::vector<DiceRow> ReadRows(const LotteryHistroyPushMsg& push) {
  std::vector<DiceRow> rows;
  for (const DiceInfo& info : push.dice_info()) {
    rows.push_back({{info.dice_pt1(), info.dice_pt2(), info.dice_pt3()},
                    info.point_sum(),
                    info.gambling_id()});
  }
  return rows;
}

inline std::optional<std::size_t> ReadMostRows(const LotteryHistroyPushMsg& push) {
  return banker_hall::ReadMostRounds(push);
}

// Everyone whom the result pays, once each, in the order of the areas.
inline std::vector<AreaWinner> ReadWinners(const LotteryPushMsg& result) {
  std::vector<AreaWinner> winners;
  for (const AreaPayout& payout : ReadPayouts(result)) {
    for (const AreaWinner& winner : payout.winners) {
      const bool known = std::ranges::any_of(winners, [&](const AreaWinner& other) {
        return other.uid == winner.uid && other.seatId == winner.seatId;
      });
      if (!known) winners.push_back(winner);
    }
  }
  return winners;
}

}  // namespace meja::dice
