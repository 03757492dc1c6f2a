/*
 * Owns the hands of the table, one for each place of the ring and one for the house, and deals,
 * opens and clears them. Pushes of cards queue in waiting_, and a single coroutine in deal_ lays
 * them out one card at a time. Hands belong to places and not to seat ids, so HandOfSeat finds the
 * hand through the seat's present place. What a hand shows comes from the seat bound to it, so
 * BindSeats must run and the seats must hold their new cards before a deal.
 */
#include "GameSamgong/PokerControl.h"

#include "Common/Functions.h"
#include "GameBase/Seats/RingSeats.h"
#include "Host/Runtime/Log.h"
#include "Http/Data/GamePlayer.h"
#include "Net/Proto/RoomServerSamgong.pb.h"

namespace meja::samgong {

std::vector<DealEntry> ReadDeal(const DealPokerPushMsg& push) {
  std::vector<DealEntry> entries;
  for (const PushCardInfo& info : push.push_info()) {
    // handSize counts the whole hand with the new cards in it: a third card dealt to a hand of two
    // gives one new card and a handSize of 3.
    entries.push_back({.playerId = info.uid(),
                       .seatId = info.seat_id(),
                       .newCards = {info.cur_card().begin(), info.cur_card().end()},
                       .handSize = info.poker_data_size()});
  }
  return entries;
}

std::vector<int> ReadResultSeats(const GameOverPushMsg& push) {
  std::vector<int> seatIds;
  for (const WinUserInfo& row : push.user_info()) {
    if (row.has_user_info()) seatIds.push_back(row.user_info().seat_id());
  }
  return seatIds;
}

PokerControl::PokerControl(TableCtrl& table, Node layer, const HandSeat& house, int houseSeatId,
                           HandEffects effects)
    : TableControl(table),
      heap_(layer.Child("PokerHeap")),
      houseSeatId_(houseSeatId),
      effects_(std::move(effects)) {
  std::vector<Node> marks = layer.Child("PokerMark").Children();
  if (marks.empty()) {
    LogFault("PokerControl: the layer has no hands");
    return;
  }
  // The last mark belongs to the house. It is taken off the list afterwards, so that the index of
  // each remaining mark is its place in the ring.
  house_ = std::make_unique<PokerHand>(*this, marks.back(), houseSeatId);
  house_->BindSeatPlace(house);
  marks.pop_back();
  for (int position = 0; position < std::ssize(marks); ++position) {
    hands_.push_back(
        std::make_unique<PokerHand>(*this, marks[static_cast<size_t>(position)], position));
  }
}

void PokerControl::BindSeats(RingSeats& seats) {
  seats_ = &seats;
  if (seats.SeatCount() > PositionCount()) {
    LogFault(
        Format("PokerControl: %d seats and only %d hands", seats.SeatCount(), PositionCount()));
  }
  // Stops at the smaller of the two counts, so a layer with too few hands leaves the extra seats
  // unbound instead of indexing past the end.
  for (int position = 0; position < std::min(seats.SeatCount(), PositionCount()); ++position) {
    seats.SetHand(position, *hands_[static_cast<size_t>(position)]);
  }
}

PokerHand& PokerControl::GetHandPoker(int index) const {
  if (index == houseSeatId_) return *house_;
  return *hands_.at(static_cast<size_t>(index));
}

PokerHand* PokerControl::HandOfSeat(int seatId) const {
  if (seatId == houseSeatId_) return house_.get();
  const RingSeat* seat = seats_ ? seats_->GetPlayerSeat(seatId) : nullptr;
  // moveId() is the seat's place after the ring has turned: seat 3 standing at place 0 uses
  // hands_[0]. A place outside the range has no hand.
  if (!seat || seat->moveId() < 0 || seat->moveId() >= PositionCount()) return nullptr;
  return hands_[static_cast<size_t>(seat->moveId())].get();
}

// A player who only watches has no seat of his own, so for him the ring does not count as turning
// and cards are dealt.
bool PokerControl::IsTurning() const {
  const RingSeat* self = seats_ ? seats_->GetSelfSeat() : nullptr;
  return self && self->isMoving();
}

void PokerControl::DealHandCards(std::vector<DealEntry> entries) {
  // A push that comes during the turn is dropped and not queued.
  if (entries.empty() || IsTurning()) return;
  waiting_.push_back(std::move(entries));
  // A deal under way picks up the new entry from the queue itself; a second task would mix the
  // cards of two pushes.
  if (deal_.IsEmpty()) deal_.Run(DealWaiting());
}

Task PokerControl::DealWaiting() {
  while (!waiting_.empty()) {
    std::vector<DealEntry> entries = std::move(waiting_.front());
    waiting_.pop_front();
    co_await Deal(std::move(entries));
  }
}

// Card j of every entry in turn: the first card goes round, then the second.
Task PokerControl::Deal(std::vector<DealEntry> entries) {
  // The first entry sets the counts for the whole push. Two new cards in a handSize of 2 give held
  // 0 and cards 1 and 2; one more in a handSize of 3 gives held 2 and card 3.
  const int added = static_cast<int>(entries.front().newCards.size());
  const int held = entries.front().handSize - added;
  for (int j = 1; j <= added; ++j) {
    for (const DealEntry& entry : entries) {
      // Looked up again for each card, because a seat may move or empty during the wait between
      // two cards.
      PokerHand* hand = HandOfSeat(entry.seatId);
      if (!hand || !hand->seat()) continue;
      // A hand has seven places: a card that would lie beyond them, or that the entry lacks, is
      // not dealt.
      const int n = held + j;
      if (j > std::ssize(entry.newCards) || n < 1 || n > kMostCards ||
          hand->count() >= kMostCards) {
        LogError(
            Format("DealHandCards: seat %d holds %d cards and gets new card %d of %d as card %d",
                   entry.seatId, hand->count(), j, std::ssize(entry.newCards), n));
        continue;
      }
      const RingSeat* seat =
          entry.seatId == houseSeatId_ ? nullptr : seats_->GetPlayerSeat(entry.seatId);
      // Its hand is laid out from the seat when it arrives.
      if (seat && seat->isMoving()) continue;
      DealEntryCard(entry, j, n);
      // Reached only after a card was dealt, so skipped seats leave no pause in the round.
      co_await Seconds(kDealGap);
    }
  }
}

// Deal has already checked that the hand exists, that the entry has card j and that n fits the
// hand. Card j counts from 1 within the push, n within the whole hand.
void PokerControl::DealEntryCard(const DealEntry& entry, int j, int n) {
  PokerHand& hand = *HandOfSeat(entry.seatId);
  hand.DealCard(entry.newCards[static_cast<size_t>(j - 1)], n, GetHeapPosition());
  // The seat already holds the full hand, so its size tells the last card: with two cards, card 1
  // does not complete the hand and card 2 does.
  const bool completes = std::ssize(hand.seat()->HandCards().pokerValue) == n;
  if (entry.playerId != Player().playerId || !completes) return;
  // The reference stays valid through the delay because the hands live until the control goes;
  // Recycle cancels the show if the table is cleared first.
  typeShow_.After(kTypeShowDelay, [this, &hand] {
    hand.ShowPokerType();
    hand.PlayEffect(effects_);
  });
}

void PokerControl::OpenHandCard(const std::vector<int>& seatIds) {
  // Fewer than two seats make no showdown, so nothing is opened.
  if (seatIds.size() < 2) return;
  for (const int seatId : seatIds) {
    if (PokerHand* hand = HandOfSeat(seatId)) hand->OpenHandCard();
  }
}

void PokerControl::PlayPokerTypeAnim(const std::vector<int>& seatIds) {
  for (const int seatId : seatIds) {
    if (PokerHand* hand = HandOfSeat(seatId)) hand->PlayPokerTypeAnim();
  }
}

void PokerControl::Recycle() {
  // The dealing and the delayed type show end before the hands are emptied, so that neither can
  // put a card or a type onto a cleared table.
  deal_.Clear();
  typeShow_.Clear();
  waiting_.clear();
  for (const auto& hand : hands_) hand->Recycle();
  // There is no house hand when the layer held no marks.
  if (house_) house_->Recycle();
}

// The seats may still ask their hands to let go of their cards; the hands stay until the control
// goes, with nothing left to show.
void PokerControl::OnClose() {
  deal_.Clear();
  typeShow_.Clear();
  waiting_.clear();
  for (const auto& hand : hands_) hand->ReleaseCards();
  if (house_) house_->ReleaseCards();
}

}  // namespace meja::samgong
