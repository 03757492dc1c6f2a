// What a turn table's player record says of the seat, the player, his money and his experience, by
// the field names that these tables share. The cards differ from game to game, and so does any
// further record: the table reads those itself.
#pragma once

#include <vector>

#include "GameBase/Seats/SeatRecord.h"

namespace meja {

// A sub-record that the message lacks leaves its fields absent, so that the seat keeps them.
template <class Player>
SeatRecord ReadTurnPlayer(const Player& player, SeatStateReader readState) {
  SeatRecord record{.playerId = player.uid(),
                    .seatId = player.has_seat_id() ? player.seat_id() : -1};
  if (player.has_base_info()) {
    const auto& base = player.base_info();
    if (base.has_user_status()) record.status = readState(base.user_status());
    if (base.has_user_info()) record.publicInfo = base.user_info();
    record.gameStat = GameStat{.won_times = base.win_tms(), .lost_times = base.lose_tms()};
  }
  if (player.has_money_info()) {
    const auto& money = player.money_info();
    if (money.has_user_money()) record.playerMoney = Balance(money.user_money());
    if constexpr (requires { money.cur_addmoney(); }) {
      if (money.has_cur_addmoney()) record.addMoney = Amount(money.cur_addmoney());
    }
    if constexpr (requires { money.all_addmoney(); }) {
      if (money.has_all_addmoney()) record.allAddMoney = Amount(money.all_addmoney());
    }
  }
  if (player.has_exp_info()) record.exp = player.exp_info().all_exp();
  return record;
}

// Each record of a message's list of players, by the table's own reader of one.
template <class Players, class Read>
std::vector<SeatRecord> ReadTurnPlayers(const Players& players, Read read) {
  std::vector<SeatRecord> records;
  records.reserve(players.size());
  for (const auto& player : players) records.push_back(read(player));
  return records;
}

// A turn table's hand as the server sent it: the codes in hand order, their count and the type.
template <class Hand>
SeatCards ReadTurnCards(const Hand& hand) {
  return {.pokerCount = hand.poker_data_size(),
          .pokerType = hand.poker_type(),
          .pokerValue = {hand.poker_data().begin(), hand.poker_data().end()}};
}

}  // namespace meja
