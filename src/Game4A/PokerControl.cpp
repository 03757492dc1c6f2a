/*
 * Keeps the cards of the table moving between the heap, the hands and the throw pile, and owns
 * those that have left a hand. Server seat ids are turned into screen places through the bound
 * seats, so nothing is dealt before BindSeats. Deals and draws wait in one scope and recycling in
 * another; Clear stops both before it gives back the cards that they work on. A thrown card passes
 * from its hand to pile_, then to recycling_, and is destroyed when it reaches the heap.
 */
#include "Game4A/PokerControl.h"

#include <string>

#include "Common/SoundName.h"
#include "Game4A/ThrowPile.h"
#include "GameBase/TurnTable/SeatControl.h"
#include "Host/Runtime/Client.h"
#include "Host/Runtime/Random.h"
#include "Host/Scene/SoundManager.h"
#include "Net/Proto/RoomServer4A.pb.h"

namespace meja::game4a {
namespace {

constexpr int kMostTurn = 15;  // Degrees either way, one draw for a whole throw.
constexpr Vec2 kBesideHeap{50, 0};
// Four times the gap between two cards, so about four are in the air at once.
constexpr double kRecycleSeconds = 0.8;
constexpr double kRecycledScale = 0.3;

}  // namespace

PokerControl::PokerControl(TableCtrl& table, Node layer)
    : TableControl(table),
      layer_(layer),
      heap_(layer.Child("PokerHeap")),
      heapLabel_(heap_.Child("LbLast")),
      heapPosition_(heap_.Position()),
      marks_(layer.Child("PokerMark")) {
  for (int place = 0; place < kHandCount; ++place) {
    hands_[static_cast<size_t>(place)] =
        std::make_unique<PokerHand>(*this, marks_.Child("Poker_" + std::to_string(place)), place);
  }
}

// The seat's index is its screen place, which picks the hand; the server's id may differ from it.
PokerHand* PokerControl::HandOfSeat(int seatId) const {
  if (!seats_ || seatId < 0) return nullptr;
  meja::SeatPlace* seat = seats_->GetPlayerSeat(seatId);
  return seat ? &GetHandPoker(seat->index()) : nullptr;
}

PokerHand* PokerControl::SelfHand() const {
  meja::SeatPlace* seat = seats_ ? seats_->GetSelfSeat() : nullptr;
  return seat ? &GetHandPoker(seat->index()) : nullptr;
}

void PokerControl::SetPokerCount(int count) {
  heapCount_ = count;
  heapLabel_.SetLabel(std::to_string(count));
}

// The counter only rises, so a card brought forward later lies over the earlier ones: the first
// gets depth 7, the next 9.
void PokerControl::BringToFront(const PlayingCard& card) {
  depth_ += 2;
  card.sprite().SetDepth(depth_);
}

void PokerControl::LayOnPile(const PlayingCard& card) {
  card.sprite().SetParent(marks_);
  BringToFront(card);
}

void PokerControl::DealHandCards(int bankerSeatId) { deal_.Run(Deal(bankerSeatId)); }

Task PokerControl::Deal(int bankerSeatId) {
  int left = kDeckSize;
  // Reduced first, so that no id the server sends can overflow the sum below.
  const int start = bankerSeatId % kHandCount;
  // A visit deals at most one card, so five passes fill a hand of up to five; a full or missing
  // hand is skipped without a pause.
  for (int pass = 0; pass < kDealPasses; ++pass) {
    // Banker 7 gives start 2 and the order 2, 3, 4, 0, 1. Banker -1 gives start -1, and adding
    // kHandCount turns that remainder into 4, then 0, 1, 2, 3.
    for (int step = 0; step < kHandCount; ++step) {
      // A banker of -1 starts the pass at the last seat.
      const int seatId = ((start + step) % kHandCount + kHandCount) % kHandCount;
      PokerHand* hand = HandOfSeat(seatId);
      if (!hand || !hand->NeedPoker()) continue;
      // Counted here from the full deck: the first card dealt makes the label 51.
      SetPokerCount(--left);
      hand->DealCard();
      co_await Seconds(kDealGap);
    }
  }
  co_await Seconds(kPointAfterDeal);
  // Looked up after the waits, since the player's seat may have changed meanwhile.
  if (PokerHand* own = SelfHand(); own && own->IsPlaying()) own->ShowPointView();
}

void PokerControl::DealSingleCards(const DealPokerPushMsg& push) {
  // The heap is a card smaller whoever takes it; a seat that nobody holds shows no card.
  PokerHand* hand = HandOfSeat(push.seat_id());
  if (hand && !seats_->GetPlayerSeat(push.seat_id())->HasPlayer()) hand = nullptr;
  if (hand) {
    // The code must be added first: DealCard does nothing for a hand that already shows as many
    // cards as it has codes.
    hand->AddCardData(push.poker_data(), push.poker_point());
    hand->DealCard();
  }
  SetPokerCount(push.table_poker());
  if (hand) deal_.Run(AfterDraw(push.seat_id()));
}

// Takes the seat id and not the hand, which is found again after the wait.
Task PokerControl::AfterDraw(int seatId) {
  co_await Seconds(kPointAfterDeal);
  PokerHand* hand = HandOfSeat(seatId);
  if (hand && hand->IsSelf()) hand->ShowPointView();
}

void PokerControl::ThrowHandCards(const UserThrowPokerPushMsg& push) {
  PokerHand* hand = HandOfSeat(push.seat_id());
  if (!hand) return;
  const std::vector<int> codes(push.poker_data().begin(), push.poker_data().end());
  // The codes go first, so that the point view below already counts the smaller hand; the card
  // objects follow in DoThrowPoker.
  hand->RemoveCardData(codes, push.poker_point());
  if (hand->IsSelf()) hand->ShowPointView();
  soundMgr().PlayEffect(SoundName::ThrowPoker4K);
  std::vector<std::unique_ptr<PlayingCard>> thrown =
      hand->DoThrowPoker(codes, Module<Random>().Int(-kMostTurn, kMostTurn));
  const PileStep step = NextPile(pileStart_, push.seat_id());
  // The new cards are not in pile_ yet, so this sends off just the earlier throws.
  if (step.recyclesPile) Recycle();
  pileStart_ = step.startSeat;
  for (auto& card : thrown) pile_.push_back(std::move(card));
}

void PokerControl::Recycle() { StartRecycle(std::exchange(pile_, {})); }

// Ownership moves to recycling_, while the task gets plain pointers; these stay valid because
// moving a unique_ptr does not move its card.
void PokerControl::StartRecycle(std::vector<std::unique_ptr<PlayingCard>> cards) {
  if (cards.empty()) return;
  std::vector<PlayingCard*> flying;
  for (auto& card : cards) {
    flying.push_back(card.get());
    recycling_.push_back(std::move(card));
  }
  recycle_.Run(RecycleCards(std::move(flying)));
}

Task PokerControl::RecycleCards(std::vector<PlayingCard*> cards) {
  // The loop does not touch a card again after its own step, so a landing may destroy it while
  // later cards are still setting off.
  for (PlayingCard* card : cards) {
    const Node sprite = card->sprite();
    sprite.KillTweens();
    sprite.Scale(kRecycleSeconds, kRecycledScale);
    sprite.Rotation(kRecycleSeconds, 0);
    sprite.MoveWorld(kRecycleSeconds, heapPosition_ + kBesideHeap)
        .Then(card->motion(), [this, card] {
          card->Release();
          std::erase_if(recycling_, [card](const auto& held) { return held.get() == card; });
        });
    co_await Seconds(kRecycleGap);
  }
}

void PokerControl::OpenSelfHandCard() {
  if (PokerHand* own = SelfHand(); own && own->IsPlaying()) own->OpenHandCard();
}

void PokerControl::OpenAllHandCard(std::span<const int> seatIds) {
  for (const int seatId : seatIds) {
    PokerHand* hand = HandOfSeat(seatId);
    // The own hand is opened by OpenSelfHandCard. Emptied hands are not filtered out here, as
    // OpenHandCard may still have a point to show for them.
    if (hand && !hand->IsSelf()) hand->OpenHandCard();
  }
}

void PokerControl::SyncHandCards() {
  for (auto& hand : hands_) {
    if (hand->IsPlaying()) hand->SyncHandCard();
  }
}

void PokerControl::Release() {
  if (layer_) Clear();
}

void PokerControl::OnClose() {
  // Cards go back before the hands let go of their seats.
  Clear();
  for (auto& hand : hands_) hand->OnClose();
  seats_ = nullptr;
}

// Every task stops, whichever started it, and every card goes back.
void PokerControl::Clear() {
  // Tasks stop first, because RecycleCards holds plain pointers to cards that are destroyed below.
  // The depth counter and the heap count keep their values.
  deal_.Clear();
  recycle_.Clear();
  for (auto& hand : hands_) hand->Release();
  for (auto& card : pile_) card->Release();
  for (auto& card : recycling_) card->Release();
  pile_.clear();
  recycling_.clear();
  pileStart_ = kNoSeat;
}

}  // namespace meja::game4a
