/*
 * Turns the Remi server's card messages into plain structs for the card area, and sends its draw
 * request. Hands in draws, discards and results all pass through ReadHand, and an optional field
 * that the message leaves out becomes an empty optional.
 */
#include "GameRemi/CardReaders.h"

#include "Net/Network.h"

namespace meja::remi {
namespace {

Pile ReadPile(int type) {
  if (type == PAIDUI_TYPE_NEW) return Pile::Draw;
  if (type == PAIDUI_TYPE_QI) return Pile::Discard;
  // A type that is neither of the two piles ends as None, so callers have to expect that value.
  return Pile::None;
}

OverType ReadOverType(int type) {
  if (type == TYPE_WIN) return OverType::Win;
  if (type == TYPE_FINISH) return OverType::Finish;
  return OverType::None;
}

}  // namespace

HandData ReadHand(const PokerData& hand) {
  HandData data{.specialType = hand.special_type()};
  for (const CardInfo& card : hand.card_info()) {
    data.cards.push_back({card.card_data(), card.card_color()});
  }
  return data;
}

DrawnCard ReadDraw(const BroadcastGetCard& push) {
  return {
      .seatId = push.seat_id(),
      .pile = ReadPile(push.paidui_type()),
      .leftCard = push.left_card(),
      .oneCard = push.one_card(),
      .hand = push.has_poker_data() ? std::optional(ReadHand(push.poker_data())) : std::nullopt};
}

ThrownCard ReadThrow(const UserThrowPokerPushMsg& push) {
  return {
      .seatId = push.seat_id(),
      .code = push.push_card(),
      .hand = push.has_poker_data() ? std::optional(ReadHand(push.poker_data())) : std::nullopt};
}

std::optional<int> ReadDiscardTop(const RoomInfo& room) {
  return room.has_qi_card() ? std::optional(room.qi_card()) : std::nullopt;
}

OpenHands ReadOpenHands(const GameOverPushMsg& result) {
  OpenHands over{.overType = ReadOverType(result.over_type()), .winSeat = result.win_seatid()};
  for (const PlayerInfo& player : result.end_info()) {
    // An entry without cards still adds its seat, with an empty hand.
    over.hands.emplace_back(player.seat_id(), ReadHand(player.poker_data()));
  }
  return over;
}

void SendDraw(Pile pile) {
  GetCardReq request;
  // Pile's own numbers go on the wire here, so renumbering that enum changes the request, although
  // ReadPile would still compile.
  request.set_paidui_type(static_cast<int>(pile));
  Net().Send(CLIENT_MSG_REMI_REQ_GET_CARD, request);
}

}  // namespace meja::remi
