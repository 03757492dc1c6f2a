/*
 * Gives the shared ring seat its Samgong behaviour: the mapping of server states, the ring's
 * rules, the merging of hands, and the bet and win effects. Incoming cards pass through TakeHand
 * before they are stored, so a message with bare card codes does not wipe a type and points
 * already known. Each effect runs in its own scope, which is cleared before the effect starts
 * again and in Reset.
 */
#include "GameSamgong/SeatPlace.h"

#include "Common/Amount.h"
#include "GameBase/GainLabel.h"
#include "Net/Proto/GlobalProtobuf_part2.pb.h"

namespace meja::samgong {
namespace {

constexpr double kBetFlightSeconds = 0.3;
constexpr double kWinEffectSeconds = 1.5;

constexpr SeatStateCode kStates[] = {
    {USER_STATE_READY, SeatState::Ready},        {USER_STATE_CHOICING, SeatState::Choosing},
    {USER_STATE_MAKESURE, SeatState::Confirmed}, {USER_STATE_STAND, SeatState::Standing},
    {USER_STATE_SETTLE, SeatState::Settling},    {USER_STATE_WAIT, SeatState::WaitingForOthers},
};

// The place under the dealer, which the seats pass as the ring turns.
constexpr int kIdlePlaces[] = {3};

// Standing is left out, so a player who has stood is dimmed by kSeatRules just like one who is
// ready or waiting.
constexpr SeatStates kInTheGame{SeatState::Choosing, SeatState::Confirmed, SeatState::Settling};

void SendSitDown(int seatId) {
  UserSitDownReqMsg request;
  request.set_seat_id(seatId);
  request.set_auto_sit(0);
  Net().Send(CLIENT_MSG_SAM_REQUEST_SIT, request);
}

}  // namespace

SeatState ReadSeatState(int userStatus) { return FindSeatState(kStates, userStatus); }

// The type of a default SeatCards marks a hand whose points the server did not name. If the seat
// holds 7 points and three codes arrive with that type, the result has the three new codes and
// still the old type and 7 points.
SeatCards TakeHand(const SeatCards& held, const SeatCards& sent) {
  SeatCards hand = sent;
  if (sent.pokerType == SeatCards().pokerType) {
    hand.pokerType = held.pokerType;
    hand.pokerPoint = held.pokerPoint;
  }
  return hand;
}

// Nobody carries gold to a Samgong seat, and no leave asks a question.
const RingRules kSeatRules{.sitDown = CLIENT_MSG_SAM_REQUEST_SIT,
                           .sitDownScene = PaymentScene::Fastpay_SamgongSitdown,
                           .carryScene = PaymentScene::Fastpay_SamgongSitdown,
                           .bankruptScene = PaymentScene::Fastpay_SamgongBankrupt,
                           .readState = ReadSeatState,
                           .playing = kInTheGame,
                           .dimmed = ~kInTheGame,
                           .freeToLeave = ~SeatStates{},
                           .foldLabel = TextKey{""},
                           .idlePlaces = kIdlePlaces,
                           .reportsVipRise = true,
                           .sendSitDown = SendSitDown,
                           .showsWholeGold = true,
                           .publishesMoveEnd = false};

SeatPlace::SeatPlace(RingSeats& ring, Node widget, const RingPosition& position)
    : RingSeat(ring, widget, position) {
  goldAnimat_.SetActive(false);
  flyingChip_.SetActive(false);
}

void SeatPlace::SetPlayerInfo(SeatRecord record) {
  if (record.cards) record.cards = TakeHand(cards(), *record.cards);
  // The same player is refreshed in place; another id counts as a new arrival.
  record.playerId == player().playerId ? UpdatePlayerInfo(record) : PlayerSitDown(record);
}

void SeatPlace::SetPokerData(const SeatCards& sent) { cards() = TakeHand(cards(), sent); }

void SeatPlace::UpdateWinUserInfo(SeatRecord result) {
  if (result.playerId != player().playerId) return;
  if (result.cards) result.cards = TakeHand(cards(), *result.cards);
  Take(result);
}

void SeatPlace::PlayBetingAnim(int64_t bet) {
  // A second bet within the flight time ends the first flight, so only one coroutine moves the
  // chip.
  betFlight_.Clear();
  UpdateBetInfo(bet);
  view_.chipsBeting.SetActive(false);
  betFlight_.Run(FlyBetChip());
}

Task SeatPlace::FlyBetChip() {
  flyingChip_.SetLocalPosition({});
  co_await flyingChip_.MoveWorld(kBetFlightSeconds, GetBetingPosition());
  flyingChip_.SetActive(false);
  // The flight takes 0.3 seconds, in which the bet may drop to 0, the player leave or the ring
  // start to turn, so all three are read again on landing.
  if (betingMoney() > 0 && HasPlayer() && !isMoving()) {
    view_.chipsBeting.SetPosition(GetBetingPosition());
  }
}

void SeatPlace::PlayWinEffect() {
  if (addMoney() <= 0) return;
  winLabel_.Clear();
  ShowGain(winLabel_, goldAnimat_, addMoney());
  view_.winEffect.SetActive(true);
  winLabel_.After(kWinEffectSeconds, [this] {
    view_.winEffect.SetActive(false);
    // The stored gain goes back to 0, so a later call without a new result stops at the first
    // check.
    Take({.addMoney = 0});
  });
}

void SeatPlace::OperateSure() {
  if (cards().pokerValue.empty()) return;
  // The state is stored before the redraw, which would otherwise still show the player choosing.
  Take({.status = SeatState::Confirmed});
  UpdatePlayerView();
  hand().OperateSure();
}

void SeatPlace::Reset() {
  // An old hand left here would lend its type and points to the next game's first codes through
  // TakeHand.
  cards() = {};
  betFlight_.Clear();
  winLabel_.Clear();
  StopVipEntry();
  for (const Node& part : {goldAnimat_, flyingChip_, view_.winEffect, view_.chipsBeting}) {
    part.KillTweens();
    part.SetActive(false);
  }
}

}  // namespace meja::samgong
