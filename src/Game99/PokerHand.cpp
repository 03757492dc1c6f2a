/*
 * Keeps the tiles of one position in pair order and shows their points or the hand's name. Tiles
 * arrive one at a time through DealCard, or all at once from the seat's record through
 * SyncPokerCards; both end in OpenCard, where the last tile to open brings up the hand type and,
 * for the player, the pairing prompt. A tap then reorders three tiles locally or asks the server
 * about four, and ChangeCardPos applies either result. Folded tiles move to a list of their own
 * until Release.
 */
#include "Game99/PokerHand.h"

#include <algorithm>

#include "Game99/Pairs.h"
#include "GameBase/DealerControl.h"
#include "GameBase/DominoTile.h"
#include "GameBase/GainLabel.h"
#include "GameBase/Seats/RingSeat.h"
#include "Net/Proto/RoomServer99.pb.h"

namespace meja::game99 {
namespace {

constexpr int kFirstDealSize = 3;
constexpr double kPromptAfterOpening = 0.01;
constexpr double kPromptAfterPairing = 0.25;
constexpr Color kBestPointColor{1, 1, 0};

}  // namespace

PokerHand::PokerHand(TableControl& owner, Node widget, const DealerControl& dealer)
    : owner_(owner), view_{widget}, dealer_(dealer) {}

bool PokerHand::IsMe() const { return seat_ && seat_->IsSelf(); }

// Confirmed is among the playing states of kRing, so it has to be ruled out by itself.
bool PokerHand::MayPairAnew() const {
  return IsMe() && seat_->IsPlaying() && seat_->status() != SeatState::Confirmed;
}

std::vector<int> PokerHand::Codes() const {
  std::vector<int> codes;
  for (const auto& card : pokers_) codes.push_back(card->code());
  return codes;
}

PokerCard& PokerHand::AddCard(int code, int place) {
  view_.root.Set("own", IsMe());
  // Finds the slot by place, which keeps pokers_ sorted; pair points and the check for the last
  // tile depend on that order. A tile already at the place is released and replaced.
  auto at = std::ranges::lower_bound(pokers_, place, {}, &PokerCard::place);
  if (at != pokers_.end() && (*at)->place() == place) {
    (*at)->Release();
    at = pokers_.erase(at);
  }
  PokerCard& card =
      **pokers_.insert(at, std::make_unique<PokerCard>(owner_, view_.root, place, code, IsMe()));
  if (IsMe()) card.sprite().AddClick(owner_.scope(), [this] { ResetCardPos(); });
  return card;
}

void PokerHand::SyncPokerCards() {
  ReleaseCards();
  // A folded seat may still hold its tiles in the record, yet nothing is laid out for it.
  if (!seat_ || seat_->status() == SeatState::Folded) return;
  const SeatCards& cards = seat_->cards();
  for (int place = 0; place < std::min(cards.pokerCount, kHandSize); ++place) {
    const bool hasCode = place < std::ssize(cards.pokerValue);
    PokerCard& card = AddCard(hasCode ? cards.pokerValue[place] : kHiddenTile, place);
    card.Rest();
    card.motion().Run(OpenCard(&card));
  }
  view_.promptEffect.SetActive(IsMe() && seat_->status() == SeatState::Arranging);
}

void PokerHand::DealCard(int code, int place, Vec2 heap, std::vector<int> order) {
  // Taps are blocked while a tile is on its way, because a reordering would change the places
  // under it.
  SetMovePrompt(false);
  pendingOrder_ = std::move(order);
  PokerCard& card = AddCard(code, place);
  card.motion().Run(DealAndOpen(&card, heap));
}

Task PokerHand::DealAndOpen(PokerCard* card, Vec2 heap) {
  co_await card->Deal(heap);
  co_await OpenCard(card);
}

Task PokerHand::OpenCard(PokerCard* card) {
  // A hidden tile ends here, so a hand whose last tile is unknown never shows points.
  if (!card->IsKnown()) co_return;
  co_await card->Open();
  // A player who may still pair sees points from three tiles on; otherwise the hand type waits for
  // all four.
  const int typeShowsAt = MayPairAnew() ? kFirstDealSize : kHandSize;
  // Lets only the last tile go on, so the type is set once. The count covers a tile that finishes
  // opening before the next is laid and is therefore last for the moment.
  if (card != pokers_.back().get() || std::ssize(pokers_) < typeShowsAt) co_return;
  const int pokerType = seat_->cards().pokerType;
  // The exchange makes the order apply once. ChangeCardPos sets the type and the prompt itself, so
  // there is nothing left to do afterwards.
  if (!pendingOrder_.empty()) co_return ChangeCardPos(std::exchange(pendingOrder_, {}), pokerType);
  SetPokerType(pokerType);
  if (pokerType >= 0) AllowPairingIn(kPromptAfterOpening);
}

void PokerHand::SetPokerType(int pokerType) const {
  // A negative type hides both displays. Type 10 has no name and shows the points, while 11 shows
  // its name in their place.
  const bool shows = pokerType >= 0 && !pokers_.empty();
  const std::string_view name = HandName(pokerType);
  view_.special.SetActive(shows && !name.empty());
  view_.specialLabel.SetLabel(name);
  view_.score.SetActive(shows && name.empty());
  ShowPoint(0);
  ShowPoint(1);
}

void PokerHand::ShowPoint(int pair) const {
  // With three tiles the second pair is incomplete, so its label reads "?".
  const std::optional<int> point = PairPoint(Codes(), pair);
  const Node label = view_.score.Child(Format("Point_%d", pair + 1));
  label.SetLabel(point ? std::to_string(*point) : "?");
  label.SetColor(point == kBestPoint ? kBestPointColor : Color());
  view_.score.Child(Format("Back_%d", pair + 1))
      .SetSprite(point == kBestPoint ? "num9_bg" : "othernum_bg");
}

void PokerHand::SetMovePrompt(bool isOn) {
  // Drops a delayed prompt that is still waiting, which could otherwise switch pairing back on
  // after it was ended.
  prompting_.Clear();
  isMove_ = isOn;
  view_.prompt.SetActive(isOn);
}

void PokerHand::AllowPairingIn(double seconds) {
  // The test runs after the delay, since the seat may have confirmed or the tiles may have gone by
  // then.
  prompting_.After(seconds, [this] { SetMovePrompt(MayPairAnew() && !pokers_.empty()); });
}

void PokerHand::StopPrompts() {
  SetMovePrompt(false);
  view_.promptEffect.SetActive(false);
}

void PokerHand::ResetCardPos() {
  if (!isMove_) return;
  // Ends tapping until ChangeCardPos allows it again, so a second tap cannot overtake the first
  // one's move or reply.
  StopPrompts();
  if (pokers_.size() == kFirstDealSize) {
    ChangeCardPos(NextPairing(Codes(), changeNum_++), kPlainHand);
  } else if (pokers_.size() == kHandSize) {
    Net().Send(CLIENT_MSG99_REQUEST_CHANGE_PT, ChangePointReqMsg());
  }
}

void PokerHand::ChangeCardPos(const std::vector<int>& order, int pokerType) {
  // The showdown's order is final, though an answer to a last tap may still come.
  if (!IsMe() || seat_->status() == SeatState::Settling) return;
  auto unplaced = pokers_.begin();
  for (const int code : order) {
    // Searches only the tiles not yet placed, so equal codes take different tiles. Tiles 5, 8, 3
    // with order 3, 5 become 3, 8, 5 and then 3, 5, 8. A code that is not in the hand is passed
    // over, and tiles that were not named end up last.
    const auto match = std::ranges::find(unplaced, pokers_.end(), code, &PokerCard::code);
    if (match != pokers_.end()) std::iter_swap(unplaced++, match);
  }
  for (int place = 0; place < std::ssize(pokers_); ++place) pokers_[place]->MoveTo(place);
  SetPokerType(pokerType);
  AllowPairingIn(kPromptAfterPairing);
}

void PokerHand::FoldCards() {
  StopShake();
  for (auto& card : std::exchange(pokers_, {})) {
    card->FoldCard(dealer_.GetPosition());
    // The flight's callback points at the card, so the card must live on after it leaves the hand.
    folded_.push_back(std::move(card));
  }
  // The hand is empty by now, so this only clears the prompts, the pending order and the labels.
  ReleaseCards();
}

void PokerHand::PlayShake() {
  for (const auto& card : pokers_) card->sprite().PlayAnimation("shake");
}

void PokerHand::StopShake() {
  for (const auto& card : pokers_) card->sprite().StopAnimation("shake");
}

void PokerHand::PlayGoldAnimat(int64_t amount) {
  ShowGain(owner_.scope(), view_.goldAnimat, amount);
}

void PokerHand::ReleaseCards() {
  StopPrompts();
  pendingOrder_.clear();
  for (const auto& card : std::exchange(pokers_, {})) card->Release();
  view_.score.SetActive(false);
  view_.special.SetActive(false);
}

// Takes back the folded tiles as well. SyncPokerCards leaves them alone, so a redraw does not cut
// short their flight to the dealer.
void PokerHand::Release() {
  ReleaseCards();
  for (const auto& card : std::exchange(folded_, {})) card->Release();
}

}  // namespace meja::game99
