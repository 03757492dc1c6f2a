#include "GameGaple/GaplePlayers.h"

namespace meja::gaple {

SeatRecord ReadPlayer(const PlayerInfo& player) {
  SeatRecord record{.playerId = player.uid(),
                    .seatId = player.has_seat_id() ? player.seat_id() : -1};
  if (player.has_base_info()) {
    const UserBaseInfo& base = player.base_info();
    if (base.has_user_status()) record.status = ReadSeatState(base.user_status());
    if (base.has_user_info()) record.publicInfo = base.user_info();
    record.gameStat = GameStat{.won_times = base.win_tms(), .lost_times = base.lose_tms()};
  }
  if (player.has_money_info()) {
    const MoneyInfo& money = player.money_info();
    if (money.has_user_money()) record.playerMoney = Balance(money.user_money());
    if (money.has_cur_addmoney()) record.addMoney = Amount(money.cur_addmoney());
    if (money.has_all_addmoney()) record.allAddMoney = Amount(money.all_addmoney());
  }
  if (player.has_poker_data()) {
    const PokerData& hand = player.poker_data();
    SeatCards& cards = record.cards.emplace();
    cards.pokerValue.assign(hand.poker_data().begin(), hand.poker_data().end());
    cards.pokerCount = hand.poker_data_size();
    cards.pokerType = hand.poker_type();
  }
  if (player.has_exp_info()) record.exp = player.exp_info().all_exp();
  return record;
}

}  // namespace meja::gaple
