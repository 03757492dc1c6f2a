#include "GameRemi/RemiSeating.h"

#include "Net/Network.h"

namespace meja::remi {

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
  }
  if (player.has_poker_data()) {
    const PokerData& hand = player.poker_data();
    SeatCards& cards = record.cards.emplace();
    for (const CardInfo& card : hand.card_info()) {
      cards.pokerValue.push_back(card.card_data());
      cards.pokerMarks.push_back(card.card_color());
    }
    cards.pokerCount = hand.card_info_size();
    cards.pokerType = hand.special_type();
  }
  if (player.has_exp_info()) record.exp = player.exp_info().all_exp();
  if (player.has_score_info()) {
    record.score = RunningScore{.before = player.score_info().before_score(),
                                .end = player.score_info().end_score()};
  }
  return record;
}

std::vector<SeatRecord> ReadPlayers(const google::protobuf::RepeatedPtrField<PlayerInfo>& players) {
  std::vector<SeatRecord> records;
  for (const PlayerInfo& player : players) records.push_back(ReadPlayer(player));
  return records;
}

void SendSitDown(int seatId) {
  UserSitDownReq request;
  request.set_seat_id(seatId);
  Net().Send(CLIENT_MSG_REMI_REQ_SIT, request);
}

}  // namespace meja::remi
