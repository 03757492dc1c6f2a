/*
 * Translates the players of Remi's messages into the turn-table kit's records, leaving the fields
 * common to such games to the kit's reader, and sends the request for a seat.
 */
#include "GameRemi/RemiSeating.h"

#include "GameBase/TurnTable/TurnPlayers.h"
#include "Net/Network.h"

namespace meja::remi {

SeatRecord ReadPlayer(const PlayerInfo& player) {
  SeatRecord record = ReadTurnPlayer(player, ReadSeatState);
  if (player.has_poker_data()) {
    const PokerData& hand = player.poker_data();
    SeatCards& cards = record.cards.emplace();
    // Codes and marks go into parallel lists: entry i of both describes the same card.
    for (const CardInfo& card : hand.card_info()) {
      cards.pokerValue.push_back(card.card_data());
      cards.pokerMarks.push_back(card.card_color());
    }
    cards.pokerCount = hand.card_info_size();
    cards.pokerType = hand.special_type();
  }
  // Without a score record the field stays empty rather than becoming a score of 0 to 0.
  if (player.has_score_info()) {
    record.score = RunningScore{.before = player.score_info().before_score(),
                                .end = player.score_info().end_score()};
  }
  return record;
}

std::vector<SeatRecord> ReadPlayers(const google::protobuf::RepeatedPtrField<PlayerInfo>& players) {
  return ReadTurnPlayers(players, ReadPlayer);
}

void SendSitDown(int seatId) {
  UserSitDownReq request;
  request.set_seat_id(seatId);
  Net().Send(CLIENT_MSG_REMI_REQ_SIT, request);
}

}  // namespace meja::remi
