/*
 * Turns the server's player records into seat records, and switches a seat's name label between
 * the name and the hand. At the showdown UpdateWinUserInfo comes first, because the methods that
 * name a hand read the type it has stored. SeatControl finds seats for the other controls.
 */
#include "GamePoker/SeatPlace.h"

#include "GamePoker/GamePokerRules.h"
#include "GamePoker/TableLook.h"

namespace meja::poker {
namespace {

RingRules RingOfTheRoom() {
  RingRules rules = kRing;
  rules.idlePlaces = IdlePlaces(Config().maxSeatCnt);
  return rules;
}

}  // namespace

SeatRecord ReadSeat(const UserInfo& player, int pokerType) {
  SeatRecord record = SeatRecord::From(player, ReadSeatState);
  // A seat passes its present type, so a message that leaves it out does not wipe what is known.
  if (!player.has_poker_type()) record.cards->pokerType = pokerType;
  return record;
}

void SeatPlace::UpdateWinUserInfo(const UserInfo& player, int64_t addMoney) {
  SeatRecord result = ReadSeat(player, cards().pokerType);
  result.addMoney = addMoney;
  result.betingMoney.reset();  // It has gone into the pots.
  Take(result);
}

void SeatPlace::UpdatePlayerView() {
  RingSeat::UpdatePlayerView();
  // Follows the base class's drawing, and picks the colour from the bet the seat holds by then.
  view_.chipsBeting.Child("ChipIcon").SetSprite(ChipSprite(betingMoney(), bigBlind_));
}

void SeatPlace::Reset() {
  StopTimer();
  ShowName();
  view_.allInEffect.SetActive(false);
}

void SeatPlace::ResetNameLabel() {
  // Reset has no such test and brings the name back for a folded seat too.
  if (status() != SeatState::Folded) ShowName();
}

void SeatPlace::ShowPokerType() {
  const std::string hand = GetPokerTypeText(cards().pokerType);
  // Seats that are not settling keep their label, and so does a hand without a name.
  if (status() == SeatState::Settling && !hand.empty()) ShowInsteadOfName(hand);
}

void SeatPlace::ShowWinPokerType() {
  const std::string hand = GetPokerTypeText(cards().pokerType);
  if (!hand.empty()) ShowInsteadOfName(Format(_txt("[ffc000]%s赢[-]"), hand));
}

SeatControl::SeatControl(TableCtrl& table, Node layer) : RingOf(table, layer, RingOfTheRoom()) {}

std::vector<SeatPlace*> SeatControl::Players() const {
  std::vector<SeatPlace*> players;
  // The cast relies on RingOf<SeatPlace> holding no other kind of seat.
  for (TableSeat* seat : GetAllNoNilSeat()) players.push_back(static_cast<SeatPlace*>(seat));
  return players;
}

SeatPlace* SeatControl::Of(const UserInfo& player) const {
  // Both seat and player must match, so a record of someone who has left does not touch whoever
  // took the seat.
  return Holding(player.seat_id(), player.uid());
}

}  // namespace meja::poker
