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

PokerControl::PokerControl(TableCtrl& table, Node layer, const HandMaker& makeHand)
    : TableControl(table),
      layer_(layer),
      heap_(layer.Child("PokerHeap")),
      special_(layer.Child("SpecialEffect")),
      heapPosition_(heap_.Position()) {
  for (int place = 0; place < kHandCount; ++place) {
    anchors_[place] = layer.Child(Format("Poker_%d", place));
    hands_[place] = makeHand(*this, anchors_[place], place, heapPosition_);
  }
  heap_.SetActive(false);
  special_.SetActive(false);
}

SeatPlace* PokerControl::SeatAt(int place) const {
  return seats_ && place >= 0 && place < seats_->SeatCount() ? &seats_->At(place) : nullptr;
}

ShowHand* PokerControl::HandOfSeat(int seatId) const {
  const SeatPlace* seat = seats_ ? seats_->GetPlayerSeat(seatId) : nullptr;
  return seat && seat->index() < kHandCount ? hands_[seat->index()].get() : nullptr;
}

bool PokerControl::IsOwn(int place) const {
  const SeatPlace* seat = SeatAt(place);
  return seat && seat->IsSelf();
}

void PokerControl::DealHandCards(std::vector<int> seatIds) {
  std::vector<ShowHand*> hands;
  for (const int seatId : seatIds) {
    ShowHand* hand = HandOfSeat(seatId);
    if (hand && std::ranges::count(hands, hand) == 0) hands.push_back(hand);
  }
  deal_.Clear();
  deal_.Run(Deal(std::move(hands)));
}

Task PokerControl::Deal(std::vector<ShowHand*> hands) {
  heap_.SetActive(true);
  soundMgr().PlayEffect(SoundName::SusunDealCard);
  for (int card = 1; card <= kCardCount; ++card) {
    for (ShowHand* hand : hands) hand->DealCard(card);
    co_await Seconds(kDealGap);
  }
  heap_.SetActive(false);
}

void PokerControl::UpdateHandPokers(const std::vector<ArrangingSeat>& seats) {
  for (const ArrangingSeat& seat : seats) {
    ShowHand* hand = HandOfSeat(seat.seatId);
    if (!hand) continue;
    const int place = seats_->GetPlayerSeat(seat.seatId)->index();
    hand->OrderByStart(seat.specialType);
    if (seat.specialType != 0) banners_->ShowSpecialOrderType(place, seat.specialType);
    arranging_[place] = seat.specialType == 0 && !IsOwn(place);
  }
  PlaySwapAnimat();
}

void PokerControl::SyncHandPokers() {
  for (int place = 0; place < kHandCount; ++place) {
    const SeatPlace* seat = SeatAt(place);
    arranging_[place] = false;
    if (!seat || !seat->HasPlayer()) continue;
    ShowHand& hand = *hands_[place];
    if (seat->status() == SeatState::Arranging) {
      hand.OrderByStart(hand.specialType());
      arranging_[place] = hand.specialType() == 0 && !seat->IsSelf();
    } else if (seat->status() == SeatState::Confirmed) {
      hand.OrderByFinish();
    }
    if (hand.specialType() != 0) banners_->ShowSpecialOrderType(place, hand.specialType());
  }
  PlaySwapAnimat();
}

void PokerControl::OrderPokerFinish(int seatId) {
  ShowHand* hand = HandOfSeat(seatId);
  if (!hand) return;
  const int place = seats_->GetPlayerSeat(seatId)->index();
  arranging_[place] = false;
  hand->OrderByFinish();
  if (hand->specialType() != 0) banners_->ShowSpecialOrderType(place, hand->specialType());
}

void PokerControl::PlaySwapAnimat() {
  shuffle_.Clear();
  if (std::ranges::count(arranging_, true) > 0) shuffle_.Run(Shuffle());
}

Task PokerControl::Shuffle() {
  bool shuffled = true;
  while (shuffled) {
    shuffled = false;
    for (int place = 0; place < kHandCount; ++place) {
      if (!arranging_[place]) continue;
      co_await Seconds(Module<Random>().Int(0, kMostSwapWait));
      // The seat may have finished during the wait.
      if (!arranging_[place]) continue;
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
  StopAnimation();
  arranging_.fill(false);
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
