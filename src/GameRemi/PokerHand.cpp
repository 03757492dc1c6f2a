/*
 * Keeps two lists in step by slot: cardsInfo_, what the seat holds by the data, and pokers_, the
 * cards on the table. UpdateCard stores a new order and moves the shown cards to match it, and
 * UpdatePokerPos then slides them to their places. An empty slot in pokers_ is a gap for a card
 * still to come. The player's own cards are matched by code, while draws and discards of other
 * seats use random slots. When cards and data cannot be matched, Relay rebuilds the hand from
 * cardsInfo_.
 */
#include "GameRemi/PokerHand.h"

#include <algorithm>

#include "Common/Functions.h"
#include "Common/SoundName.h"
#include "GameBase/TurnTable/SeatPlace.h"
#include "GameRemi/HandOrder.h"
#include "Host/Runtime/Client.h"
#include "Host/Runtime/Log.h"
#include "Host/Runtime/Random.h"
#include "Host/Scene/SoundManager.h"

namespace meja::remi {
namespace {

constexpr double kBackScale = 0.55;  // The backs of the other seats' hands.
constexpr double kLayOutSeconds = 0.5;
constexpr double kDealSpreadSeconds = 1;
constexpr double kUnfoldSeconds = 0.6;
// Overshoots its place a little and settles back.
constexpr Easing kUnfoldEase = Easing::OutBack;
constexpr double kRiseGap = 0.1;

}  // namespace

PokerHand::PokerHand(CardTable& table, Node anchor, int place)
    : table_(table),
      parent_(anchor),
      index_(place),
      pokerPos_(anchor.Child("PokerPointer").LocalPosition()),
      coRise_(table.owner().scope()) {}

// The seat is not owned, and it has to be bound before cards are built: a new card gets its tap
// handler only if IsSelf() is already true.
void PokerHand::BindSeatPlace(SeatPlace& seat) {
  seat_ = &seat;
  index_ = seat.index();
}

bool PokerHand::IsSelf() const { return seat_ && seat_->IsSelf(); }

void PokerHand::SetPokerData(const SeatCards& cards) {
  HandData data{.specialType = cards.pokerType};
  for (std::size_t i = 0; i < cards.pokerValue.size(); ++i) {
    const int mark = i < cards.pokerMarks.size() ? cards.pokerMarks[i] : 0;
    data.cards.push_back({cards.pokerValue[i], mark});
  }
  SetHandData(std::move(data));
}

void PokerHand::SetHandData(HandData data) {
  cardsInfo_ = std::move(data.cards);
  pokerType_ = data.specialType;
}

std::unique_ptr<PokerCard> PokerHand::NewCard() {
  return std::make_unique<PokerCard>(table_, parent_, this);
}

// Creates what it does not find, so it is no plain lookup: asked for slot 5 of a 3-card hand, it
// grows the list to 6, makes the card at 5 and leaves 3 and 4 empty. The slot may not be negative.
PokerCard& PokerHand::GetPoker(int slot) {
  if (slot >= std::ssize(pokers_)) pokers_.resize(slot + 1);
  if (!pokers_[slot]) pokers_[slot] = NewCard();
  return *pokers_[slot];
}

void PokerHand::SyncHandCard() {
  // Built on an empty hand; cards left from before would be shown twice.
  for (auto& card : std::exchange(pokers_, {})) card.reset();
  const int count = static_cast<int>(cardsInfo_.size());
  const SlotPose first = GetTransByIndex(count, 0);
  for (int slot = 0; slot < count; ++slot) {
    PokerCard& card = GetPoker(slot);
    card.SyncPokerCard(cardsInfo_[slot]);
    card.SetTransform(first.point, first.tilt, RestingScale());
  }
  UpdatePokerPos(kDealSpreadSeconds);
}

// Places the cards at once, without a slide, and takes their depths in slot order, so that a later
// card gets a higher one. A selection is lost with the old cards.
void PokerHand::Relay() {
  for (auto& card : std::exchange(pokers_, {})) card.reset();
  const int count = static_cast<int>(cardsInfo_.size());
  for (int slot = 0; slot < count; ++slot) {
    PokerCard& card = GetPoker(slot);
    card.SyncPokerCard(cardsInfo_[slot]);
    const SlotPose pose = GetTransByIndex(count, slot);
    card.SetTransform(pose.point, pose.tilt, RestingScale());
    card.SetDepth();
  }
}

SlotPose PokerHand::GetTransByIndex(int count, int slot) const {
  SlotPose pose = SlotAt(index_, count, slot + 1);
  pose.point = pokerPos_ + pose.point;
  return pose;
}

void PokerHand::UpdatePokerPos(double seconds) {
  // Empty slots count too, so the other cards leave room for the one to come.
  const int count = static_cast<int>(pokers_.size());
  // The player's own cards keep the scale that their faces give them.
  const std::optional<double> scale = IsSelf() ? std::nullopt : std::optional(RestingScale());
  for (int slot = 0; slot < count; ++slot) {
    PokerCard* card = pokers_[slot].get();
    if (!card) continue;
    const SlotPose pose = GetTransByIndex(count, slot);
    card->TransformTo(pose.point, pose.tilt, scale, seconds);
    if (card->selected()) card->SetSelected(false);
  }
}

double PokerHand::RestingScale() const { return index_ == kBottom ? kHandScale : kBackScale; }

std::vector<int> PokerHand::Codes() const {
  std::vector<int> codes;
  // An empty slot still gives an entry, so positions here match those in pokers_, which UpdateCard
  // indexes by order.from.
  for (const auto& card : pokers_) codes.push_back(card ? card->number() : kHiddenCard);
  return codes;
}

// An entry of order.from names the old slot of the card that now belongs there. If the hand shows
// 5, 7, 9 and the server lists 9, 5, 11, 7, then from is 2, 0, kNewCard, 1: three cards move, and
// slot 2 stays empty and is the answer. The caller has to fill it.
std::optional<int> PokerHand::UpdateCard(HandData data) {
  std::vector<int> newCodes;
  for (const HandCard& info : data.cards) newCodes.push_back(info.code);
  const HandOrder order = ReconcileHand(Codes(), newCodes);
  SetHandData(std::move(data));
  if (order.MustRelay()) {
    LogError(Format("UpdateCard: %d cards are new to the hand; it is laid again", order.newCount));
    Relay();
    return std::nullopt;
  }
  std::vector<std::unique_ptr<PokerCard>> ordered(cardsInfo_.size());
  for (std::size_t slot = 0; slot < order.from.size(); ++slot) {
    if (order.from[slot] == kNewCard) continue;
    ordered[slot] = std::move(pokers_[order.from[slot]]);
    ordered[slot]->SyncPokerCard(cardsInfo_[slot]);
  }
  // What the server no longer lists would otherwise lie on the table for good.
  pokers_ = std::move(ordered);
  return order.newSlot;
}

// An insertion point rather than an index: for 7 cards it can be 7, which means behind the last.
int PokerHand::RandomSlot(int count) const { return Module<Random>().Int(0, std::max(count, 0)); }

// Without a server hand, the drawn card goes at the end of the current data. A slot that comes
// back is still empty and nothing has slid yet: the caller puts the card there, and the card's own
// deal method calls UpdatePokerPos.
std::optional<int> PokerHand::TakeNewCard(int code, const std::optional<HandData>& hand) {
  HandData after = hand.value_or(HandData{pokerType_, cardsInfo_});
  if (!hand) after.cards.push_back({code, 0});
  const std::optional<int> slot = UpdateCard(std::move(after));
  if (!slot) {
    // Laid anew, or the server's hand holds nothing new: what it lists is what shows.
    if (std::ranges::any_of(pokers_, [](const auto& card) { return !card; })) Relay();
    UpdatePokerPos(kLayOutSeconds);
  }
  return slot;
}

int PokerHand::InsertHidden(std::unique_ptr<PokerCard> card) {
  const int slot = RandomSlot(static_cast<int>(pokers_.size()));
  // The data may be shorter than the row of cards, so its slot is capped: slot 5 with 3 entries
  // inserts at 3.
  cardsInfo_.insert(cardsInfo_.begin() + std::min<std::size_t>(slot, cardsInfo_.size()),
                    HandCard{});
  pokers_.insert(pokers_.begin() + slot, std::move(card));
  return slot;
}

void PokerHand::DealCardFromHeap(int code, const std::optional<HandData>& hand) {
  if (!IsSelf()) return pokers_[InsertHidden(NewCard())]->DealCardFromHeap(HandCard{});
  if (const std::optional<int> slot = TakeNewCard(code, hand)) {
    GetPoker(*slot).DealCardFromHeap(cardsInfo_[*slot]);
  }
}

void PokerHand::DealCardFromDiscard(std::unique_ptr<PokerCard> top, int code,
                                    const std::optional<HandData>& hand) {
  // A pile that showed no card still gave the seat one: it comes from where the pile lies.
  if (!top) {
    top = NewCard();
    top->SetCardValue({code, 0});
    top->SetTransform(parent_.ToLocal(table_.GetDiscardHeap().Position()), 0.0, kDiscardScale);
    top->OpenCardView(kDiscardScale);
  }
  if (!IsSelf()) {
    const int slot = InsertHidden(std::move(top));
    return pokers_[slot]->DealCardFromDiscard(HandCard{}, *this);
  }
  // A hand laid anew holds the card already, and the top goes back to its pool.
  if (const std::optional<int> slot = TakeNewCard(code, hand)) {
    pokers_[*slot] = std::move(top);
    pokers_[*slot]->DealCardFromDiscard(cardsInfo_[*slot], *this);
  }
}

std::unique_ptr<PokerCard> PokerHand::DiscardPoker(int code, const std::optional<HandData>& hand) {
  std::unique_ptr<PokerCard> thrown;
  if (IsSelf()) {
    // Searches from the back, so of two cards with the same code the one in the later slot goes:
    // with 7, 9, 7 it is slot 2.
    const auto found =
        std::ranges::find_if(pokers_.rbegin(), pokers_.rend(),
                             [code](const auto& card) { return card && card->number() == code; });
    if (found == pokers_.rend()) {
      LogError(Format("DiscardPoker: the hand holds no card %d; it is laid again", code));
      if (hand) SetHandData(*hand);
      Relay();
      return nullptr;
    }
    const auto at = std::prev(found.base());
    thrown = std::move(*at);
    pokers_.erase(at);
    if (hand) {
      UpdateCard(*hand);
    } else if (const auto info = std::ranges::find(cardsInfo_, code, &HandCard::code);
               info != cardsInfo_.end()) {
      cardsInfo_.erase(info);
    }
    // A slot still empty stands for a card that the server lists and the hand lacks. No draw
    // follows here to fill it, so the row is rebuilt.
    if (std::ranges::any_of(pokers_, [](const auto& card) { return !card; })) Relay();
  } else {
    if (pokers_.empty()) return nullptr;
    // Another seat's cards are hidden, so none can be matched to `code`; a random back leaves, and
    // it gets its code as it flies.
    const int slot = Module<Random>().Int(0, static_cast<int>(pokers_.size()) - 1);
    thrown = std::move(pokers_[slot]);
    pokers_.erase(pokers_.begin() + slot);
    if (slot < std::ssize(cardsInfo_)) cardsInfo_.erase(cardsInfo_.begin() + slot);
  }
  // The card has to be out of pokers_ by now: its DiscardPoker calls UpdatePokerPos on this hand,
  // which would otherwise pull it back into the row.
  thrown->DiscardPoker(code);
  UpdatePokerPos(kLayOutSeconds);
  return thrown;
}

void PokerHand::OnCardSelected(PokerCard& card) {
  for (const auto& each : pokers_) {
    if (!each) continue;
    const bool chosen = each.get() == &card;
    if (each->selected() != chosen) each->SetSelected(chosen);
  }
}

std::optional<int> PokerHand::GetThrowValue() const {
  for (const auto& card : pokers_) {
    if (card && card->selected()) return card->number();
  }
  return std::nullopt;
}

void PokerHand::OpenHandCard(std::function<void()> opened, std::function<void()> landed) {
  const int count = static_cast<int>(cardsInfo_.size());
  // A hand that shows more cards than the server opens gives the spare ones back.
  while (std::ssize(pokers_) > count) pokers_.pop_back();
  if (count == 0) {
    if (landed) landed();
    if (opened) opened();
    return;
  }
  const Vec2 start = pokerPos_ + RevealStart(index_);
  for (int slot = 0; slot < count; ++slot) {
    PokerCard& card = GetPoker(slot);
    card.SetCardValue(cardsInfo_[slot]);
    card.SetTransform(start, 0.0, std::nullopt);
    card.SetDepth();
    const bool last = slot == count - 1;
    card.JumpToFlip(start, last ? std::function<void()>([this, opened, landed] {
                      UnfoldHandCard(opened);
                      if (landed) landed();
                    })
                                : std::function<void()>());
  }
}

void PokerHand::UnfoldHandCard(std::function<void()> opened) {
  soundMgr().PlayEffect(SoundName::ShowCards4K);
  const int count = static_cast<int>(pokers_.size());
  for (int slot = 0; slot < count; ++slot) {
    if (!pokers_[slot]) continue;
    const bool last = slot == count - 1;
    pokers_[slot]->TweenMove(pokerPos_ + RevealAt(index_, count, slot + 1), kUnfoldSeconds,
                             kUnfoldEase, last ? opened : std::function<void()>());
  }
}

void PokerHand::RiseMarkPoker() { coRise_.Restart(RiseMelds()); }

// Empty slots and unmarked cards take their 0.1 seconds too, so a row of 10 needs 1 second.
Task PokerHand::RiseMelds() {
  for (std::size_t slot = 0; slot < pokers_.size(); ++slot) {
    if (pokers_[slot]) pokers_[slot]->RiseMarkPoker();
    co_await Seconds(kRiseGap);
  }
}

// The rise stops first, since it walks pokers_ across its waits. The seat stays bound for the next
// hand, and OnClose drops it. Depth is shared by the whole table, so a hand without cards leaves
// it alone.
void PokerHand::Release() {
  coRise_.Clear();
  if (!pokers_.empty()) table_.ResetDepth();
  for (auto& card : std::exchange(pokers_, {})) card.reset();
  cardsInfo_.clear();
  pokerType_ = 0;
}

void PokerHand::OnClose() {
  Release();
  seat_ = nullptr;
}

}  // namespace meja::remi
