/*
 * Drives the four hands by screen place, with one coroutine that deals and one that shuffles the
 * opponents' cards; each runs in its own scope, and clearing the scope ends it. HandOfSeat turns
 * server seat ids into hands, and callers skip a null answer. BindSeats must come before the
 * arranging: without seats_ no hand is found, and banners_ is used without a test.
 */
#include "GameSusun/PokerControl.h"

#include <algorithm>

#include "Common/SoundName.h"
#include "GameBase/TurnTable/SeatControl.h"
#include "GameSusun/RowCheck.h"
#include "GameSusun/SeatBanners.h"
#include "Host/Runtime/Client.h"
#include "Host/Runtime/Random.h"
#include "Host/Scene/SoundManager.h"

namespace meja::susun {

std::vector<ArrangingSeat> ReadArrangingSeats(const StartExchangPokerPushMsg& order) {
  std::vector<ArrangingSeat> seats;
  for (const ExchangInfo& info : order.special_info()) {
    if (seats.size() == PokerControl::kHandCount) break;
    // The getter of an unset id would return the field's default, which could pass for a real
    // seat.
    seats.push_back({.seatId = info.has_seat_id() ? info.seat_id() : kNoSeat,
                     .specialType = info.special_type()});
  }
  return seats;
}

PokerControl::PokerControl(TableCtrl& table, Node layer)
    : TableControl(table),
      layer_(layer),
      heap_(layer.Child("PokerHeap")),
      special_(layer.Child("SpecialEffect")),
      heapPosition_(heap_.Position()) {
  for (int place = 0; place < kHandCount; ++place) {
    anchors_[place] = layer.Child(Format("Poker_%d", place));
    hands_[place] = std::make_unique<PokerHand>(*this, anchors_[place], place);
    hands_[place]->SetHeapPosition(heapPosition_);
  }
  heap_.SetActive(false);
  special_.SetActive(false);
}

PokerHand* PokerControl::HandOfSeat(int seatId) const {
  const SeatPlace* seat = seats_ ? seats_->GetPlayerSeat(seatId) : nullptr;
  // A seat index of 4 or more has no hand here and gives null, like an unknown seat.
  return seat && seat->index() < kHandCount ? hands_[seat->index()].get() : nullptr;
}

bool PokerControl::IsArrangingOpponent(int place) const {
  const PokerHand& hand = *hands_[place];
  return hand.IsOrderBy() && !hand.IsSelf();
}

void PokerControl::DealHandCards(std::vector<int> seatIds) {
  std::vector<PokerHand*> hands;
  for (const int seatId : seatIds) {
    PokerHand* hand = HandOfSeat(seatId);
    // Unknown seats drop out and the order is kept. A seat listed twice counts once, or its hand
    // would be dealt each card twice.
    if (hand && std::ranges::count(hands, hand) == 0) hands.push_back(hand);
  }
  deal_.Clear();
  deal_.Run(Deal(std::move(hands)));
}

// The list is taken by value so that the coroutine owns it across its waits.
Task PokerControl::Deal(std::vector<PokerHand*> hands) {
  heap_.SetActive(true);
  soundMgr().PlayEffect(SoundName::SusunDealCard);
  for (int card = 1; card <= kCardCount; ++card) {
    for (PokerHand* hand : hands) hand->DealCard(card);
    co_await Seconds(kDealGap);
  }
  heap_.SetActive(false);
}

void PokerControl::UpdateHandPokers(const std::vector<ArrangingSeat>& seats) {
  for (const ArrangingSeat& arranging : seats) {
    PokerHand* hand = HandOfSeat(arranging.seatId);
    if (!hand) continue;
    hand->hand().SetSpecialType(arranging.specialType);
    hand->OrderByStart();
    if (arranging.specialType != 0) {
      banners_->ShowSpecialOrderType(hand->index(), arranging.specialType);
    }
  }
  PlaySwapAnimat();
}

void PokerControl::SyncHandPokers() {
  for (const auto& hand : hands_) {
    // The state each hand already holds decides here, not a message; a hand in neither state is
    // left as it is.
    if (hand->IsOrderBy()) {
      hand->OrderByStart();
    } else if (hand->IsStateFinishCards()) {
      hand->OrderByFinish();
    }
    const int special = hand->hand().specialType();
    if (special != 0 && hand->IsPlaying()) banners_->ShowSpecialOrderType(hand->index(), special);
  }
  PlaySwapAnimat();
}

void PokerControl::OrderPokerFinish(int seatId) {
  PokerHand* hand = HandOfSeat(seatId);
  if (!hand) return;
  hand->OrderByFinish();
  const int special = hand->hand().specialType();
  if (special != 0) banners_->ShowSpecialOrderType(hand->index(), special);
}

void PokerControl::TakeResult(const SusunResult& result) {
  for (const ResultPlayer& player : result.players) {
    PokerHand* hand = HandOfSeat(player.seatId);
    if (!hand) continue;
    // A missing part leaves the hand with what it had.
    if (player.hand) hand->hand().SetPokerData(*player.hand);
    if (player.lists) hand->hand().SetCalcuInfo(*player.lists);
  }
}

void PokerControl::PlaySwapAnimat() {
  // Ends a running shuffle first, so that two never move the same cards. One coroutine serves all
  // places, so the first arranging opponent is enough to start it.
  shuffle_.Clear();
  for (int place = 0; place < kHandCount; ++place) {
    if (IsArrangingOpponent(place)) return shuffle_.Run(Shuffle());
  }
}

// Visits the arranging opponents one after another, waiting 0 to 2 s before each swap. With three
// of them a pass takes up to 6 s, then pauses 0.5 s. A pass without a swap ends the coroutine.
Task PokerControl::Shuffle() {
  bool shuffled = true;
  while (shuffled) {
    shuffled = false;
    for (int place = 0; place < kHandCount; ++place) {
      if (!IsArrangingOpponent(place)) continue;
      co_await Seconds(Module<Random>().Int(0, kMostSwapWait));
      // The seat may have finished during the wait.
      if (!IsArrangingOpponent(place)) continue;
      hands_[place]->SwapRandom();
      shuffled = true;
    }
    if (shuffled) co_await Seconds(kReshuffleAfter);
  }
}

void PokerControl::PlaySpecialEffect(int specialType) {
  soundMgr().PlayEffect(SoundName::SusunSpecialCard);
  special_.Child("txt").SetLabel(_txt(GetSpecialName(specialType)));
  special_.PlayAnimation("eff_special_type");
}

void PokerControl::StopAnimation() {
  deal_.Clear();
  shuffle_.Clear();
}

void PokerControl::Recycle() {
  // The coroutines stop before the hands are emptied, or a running deal would put further cards
  // into them.
  StopAnimation();
  for (const auto& hand : hands_) hand->Recycle();
  heap_.SetActive(false);
  special_.StopAnimation("eff_special_type");
  special_.SetActive(false);
}

void PokerControl::OnClose() {
  StopAnimation();
  for (const auto& hand : hands_) hand->Release();
}

}  // namespace meja::susun
