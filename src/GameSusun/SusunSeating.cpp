/*
 * Translates the Susun messages into the kit's seat records and sends the request for a seat. The
 * kit's reader does the common fields, with `ReadSeatState` for this table's states, and the hand
 * is added after it.
 */
#include "GameSusun/SusunSeating.h"

#include "GameBase/TurnTable/TurnPlayers.h"
#include "Net/Network.h"

namespace meja::susun {

SeatRecord ReadPlayer(const PlayerInfo& player) {
  SeatRecord record = ReadTurnPlayer(player, ReadSeatState);
  // The money label rises with what the whole game brought.
  if (record.allAddMoney) record.addMoney = record.allAddMoney;
  // A message without a hand leaves `cards` absent; an empty hand gives cards with a count of 0.
  if (player.has_poker_data()) {
    const PokerData& hand = player.poker_data();
    SeatCards& cards = record.cards.emplace();
    cards.pokerValue.assign(hand.poker_data().begin(), hand.poker_data().end());
    cards.pokerCount = hand.poker_data_size();
    cards.pokerType = hand.special_type();
  }
  return record;
}

std::vector<SeatRecord> ReadPlayers(const google::protobuf::RepeatedPtrField<PlayerInfo>& players) {
  return ReadTurnPlayers(players, ReadPlayer);
}

void SendSitDown(int seatId) {
  UserSitDownReqMsg request;
  request.set_seat_id(seatId);
  request.set_auto_sit(0);
  Net().Send(CLIENT_MSGSU_REQUEST_SITDOWN, request);
}

}  // namespace meja::susun
