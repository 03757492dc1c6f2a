/*
 * Holds the house's state, cards and winnings, and shows them through its hand. Records only
 * update the stored values unless a sync is asked for, so a result can be taken in first and its
 * gain played later.
 */
#include "GameSamgong/DealerSeat.h"

#include "GameBase/GainLabel.h"
#include "GameSamgong/SeatPlace.h"

namespace meja::samgong {

DealerSeat::DealerSeat(TableControl& owner, Node widget) : owner_(owner), widget_(widget) {
  goldAnimat_.SetActive(false);
}

void DealerSeat::SyncGameInfo(const SeatRecord& record, bool sync) {
  player_.playerId = record.playerId;
  player_.seatId = record.seatId;
  // A record without a status leaves the last one standing.
  status_ = record.status.value_or(status_);
  if (record.cards) SetPokerData(*record.cards);
  if (sync) ShowHand();
}

void DealerSeat::SetPokerData(const SeatCards& cards) { cards_ = TakeHand(cards_, cards); }

void DealerSeat::UpdateWinUserInfo(const SeatRecord& result) {
  SyncGameInfo(result, /*sync=*/false);
  addMoney_ = result.addMoney.value_or(addMoney_);
}

void DealerSeat::PlayWinEffect() {
  // A loss or an even hand shows no gain.
  if (addMoney_ <= 0) return;
  ShowGain(winLabel_, goldAnimat_, addMoney_);
}

void DealerSeat::OperateSure() {
  status_ = SeatState::Confirmed;
  hand_->OperateSure();
}

void DealerSeat::MoveSeat() {
  hand_->Release();
  // Drops a showing still waiting from an earlier move, so that the delay runs anew from the
  // latest one.
  reshow_.Clear();
  reshow_.After(kReshowSeconds, [this] { ShowHand(); });
}

void DealerSeat::ShowHand() {
  hand_->SyncPokerCards();
  if (status_ == SeatState::Confirmed) hand_->OperateSure();
}

void DealerSeat::Reset() {
  cards_ = {};
  cards_.pokerType = 0;
  addMoney_ = 0;
  winLabel_.Clear();
  goldAnimat_.KillTweens();
  goldAnimat_.SetActive(false);
}

}  // namespace meja::samgong
