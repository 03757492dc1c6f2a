/*
 * Draws one seat's cards, type box and mark from what the bound HandSeat holds at that moment.
 * SyncPokerCards lays out a whole hand, DealCard flies in one card, and OpenHandCard stacks the
 * hand at its centre and turns it over. Without a bound seat, the sync empties the hand and the
 * showdown does nothing. These paths keep count_, which the closing fan and the mark go by. The
 * type box's animation runs in a scope of its own, typeAnim_, so that ShowPokerType can tell a box
 * under way from one at rest.
 */
#include "GameSamgong/PokerHand.h"

#include <algorithm>
#include <cmath>

#include "GameBase/Seats/RingSeat.h"
#include "Host/Scene/ResourceManager.h"
#include "Http/Data/GameConfig.h"
#include "Net/Proto/RoomServerSamgong.pb.h"

namespace meja::samgong {
namespace {

constexpr CardStyle kCardStyle{.back = "#8c2b3a", .flipSeconds = 0.4, .pool = "Poker"};

// A card comes from the heap as a small back.
constexpr double kDrawnScale = 0.3;
constexpr double kDealSeconds = 0.5;
constexpr double kFanSeconds = 0.5;

// The showdown's jump: up and back while the card turns over.
constexpr double kJumpHeight = 50;
constexpr double kJumpUpSeconds = 0.2;
// The whole jump, not the fall, which takes 0.5 - 0.2 = 0.3 seconds. The two halves of the turn,
// 0.3 + 0.2, add up to the same 0.5, so a card finishes turning as it lands; change them together.
constexpr double kJumpSeconds = 0.5;
constexpr double kTurnAwaySeconds = 0.3;
constexpr double kTurnBackSeconds = 0.2;
// A quarter turn shows only the card's edge, which hides the swap of back for face.
constexpr Vec2 kEdgeOn{0, 90};

// The type box at the game's end: the bottom one drops below the hand, the others rise above it.
constexpr double kTypeGrowSeconds = 0.4;
constexpr double kTypeShrinkSeconds = 0.2;
constexpr double kTypeGrownScale = 1.2;
constexpr double kBottomTypeDrop = 150;
constexpr double kTypeRise = 46;

constexpr std::string_view kGold[] = {"#f5f28a", "#f0bd0a"};    // Top, bottom.
constexpr std::string_view kSilver[] = {"#bac4db", "#e3e3e3"};  // Top, bottom.

double Round2(double value) { return std::round(value * 100) / 100; }

}  // namespace

// The fan is centred on x = 0. Past 4 cards at the bottom, or 3 elsewhere, the cards share a fixed
// width of 300 or 124. A bottom hand of 4 runs from -135 to 135 in steps of 90, one of 5 from -150
// to 150 in steps of 75; 4 cards elsewhere step by 41.33.
CardPlace FanSlot(bool bottom, int count, int i) {
  // With a count of 0 the first slot would lie half a gap right of the centre.
  count = std::max(count, 1);
  double gap = 0;
  if (bottom) {
    gap = count <= 4 ? 90 : Round2(300.0 / (count - 1));
  } else {
    gap = count <= 3 ? 62 : Round2(124.0 / (count - 1));
  }
  return {.point = {-(count - 1) * gap / 2 + (i - 1) * gap, 0}, .scale = bottom ? 1.2 : 0.7};
}

TypeLabel LabelOf(int pokerType, int pokerPoint) {
  switch (pokerType) {
    case CARD_TYPE_BOOM:
      // Carries no text, because FillTypeBox shows a picture for a bust instead of the label.
      return {.shown = true, .bust = true};
    case CARD_TYPE_NORMAL:
      return {.shown = true, .text = std::to_string(pokerPoint)};
    case CARD_TYPE_SAMGONG:
      return {.shown = true, .text = _txt("三公")};
    case CARD_TYPE_TRIS:
      // The name is the same in every language.
      return {.shown = true, .text = "Tris"};
    case CARD_TYPE_MURNIKECIL:
      return {.shown = true, .text = _txt("纯小")};
    case CARD_TYPE_MURNI:
      return {.shown = true, .text = _txt("纯牌")};
    case CARD_TYPE_MURNISAMGONG:
      return {.shown = true, .text = _txt("纯三公")};
    default:
      // CARD_TYPE_NONE, or a type that this client does not know: the box stays empty.
      return {};
  }
}

// A ring seat as the hand reads it.
class PokerHand::RingSeatReader final : public HandSeat {
 public:
  // Keeps only the address, so each read below gives the seat's present state. The reads have no
  // null check: Bind points the reader before it hands it to seat_.
  void Point(const RingSeat& seat) { seat_ = &seat; }

  int64_t HandPlayerId() const override { return seat_->player().playerId; }
  SeatState HandStatus() const override { return seat_->status(); }
  const SeatCards& HandCards() const override { return seat_->cards(); }
  int64_t HandResult() const override { return seat_->addMoney(); }
  bool HandIsSelf() const override { return seat_->IsSelf(); }

 private:
  const RingSeat* seat_ = nullptr;
};

// The box's home is read here, before any animation can move it; view_ must stay declared ahead of
// typeHome_, since members are initialised in that order.
PokerHand::PokerHand(TableControl& owner, Node widget, int index)
    : owner_(owner),
      view_{widget},
      index_(index),
      typeHome_(view_.typeBox.LocalPosition()),
      ringSeat_(std::make_unique<RingSeatReader>()),
      typeAnim_(owner.scope()) {
  for (int n = 1; n <= kMostCards; ++n) {
    auto& card = pokers_[static_cast<size_t>(n - 1)];
    card = std::make_unique<PlayingCard>(owner, widget, kCardStyle);
    card->SetDepth(n);
  }
  Reset();
}

// Defined here, where RingSeatReader is complete, as its unique_ptr cannot delete an incomplete
// type.
PokerHand::~PokerHand() = default;

void PokerHand::Bind(RingSeat& seat) {
  ringSeat_->Point(seat);
  seat_ = ringSeat_.get();
}

int PokerHand::SeatCardCount() const {
  if (!seat_) return 0;
  return std::min(static_cast<int>(seat_->HandCards().pokerValue.size()), kMostCards);
}

void PokerHand::SyncPokerCards() {
  const int count = SeatCardCount();
  if (count == 0) return Recycle();
  const std::vector<int>& codes = seat_->HandCards().pokerValue;
  for (int n = 1; n <= kMostCards; ++n) {
    if (n > count) {
      At(n).Recycle();
      continue;
    }
    At(n).SyncPokerCard(codes[static_cast<size_t>(n - 1)], Slot(count, n));
    At(n).SetDepth(n);
  }
  // Must come before OperateSure, which gives no mark to a hand of 0 cards.
  count_ = count;
  if (IsSelf() && count >= 3) ShowPokerType();
  OperateSure();
}

void PokerHand::DealCard(int code, int n, Vec2 heap) {
  if (n < 1 || n > kMostCards) return;
  PlayingCard& card = At(n);
  card.Draw(code, heap, kDrawnScale);
  card.SetDepth(n);
  // Dealing a lower card again does not shorten the hand.
  count_ = std::max(count_, n);
  // The earlier cards make room during the flight: when a fifth card comes to the bottom hand, the
  // fourth moves from 135 to 75.
  FanOut(n - 1, n, kDealSeconds);
  card.motion().Run(Deal(&card, Slot(n, n)));
}

// The flight is not awaited, so the card turns over on its way rather than after it.
Task PokerHand::Deal(PlayingCard* card, CardPlace slot) {
  card->TransformTo(slot, kDealSeconds);
  co_await card->FlipCardView();
}

void PokerHand::UpdatePokerPos(int count, double seconds) { FanOut(count, count, seconds); }

void PokerHand::FanOut(int upTo, int fanOf, double seconds) {
  for (int n = 1; n <= std::min(upTo, kMostCards); ++n) {
    // A card that is not on the table stays off it.
    if (At(n).sprite().IsActive()) At(n).TransformTo(Slot(fanOf, n), seconds);
  }
}

void PokerHand::OpenHandCard() {
  const int count = SeatCardCount();
  if (count == 0) return;
  const std::vector<int>& codes = seat_->HandCards().pokerValue;
  for (int n = 1; n <= kMostCards; ++n) {
    PlayingCard& card = At(n);
    if (n > count) {
      card.Recycle();
      continue;
    }
    // At the centre, at the size that it has, or that of its slot if it was not on the table.
    const double scale = card.sprite().IsActive() ? card.sprite().Scale() : Slot(count, n).scale;
    card.LayFaceDown(codes[static_cast<size_t>(n - 1)], {.scale = scale});
    card.SetDepth(n);
    // Only the card at `count` is flagged as last, so the fan and the type follow once per hand.
    card.motion().Run(JumpToFlip(&card, n == count));
  }
  count_ = count;
}

// All cards of a hand share one timing, so the last one's landing stands for the rest. An unknown
// card jumps without turning. count_ is read only after both moves, when OpenHandCard has long set
// it.
Task PokerHand::JumpToFlip(PlayingCard* card, bool last) {
  const Node sprite = card->sprite();
  if (card->IsKnown()) {
    sprite.Flip(kTurnAwaySeconds, kEdgeOn).Then(card->motion(), [card, sprite] {
      card->ShowFace(true);
      sprite.Flip(kTurnBackSeconds, {});
    });
  }
  co_await sprite.Move(kJumpUpSeconds, {0, kJumpHeight});
  co_await sprite.Move(kJumpSeconds - kJumpUpSeconds, {0, 0});
  if (!last) co_return;
  UpdatePokerPos(count_, kFanSeconds);
  ShowPokerType();
  view_.completed.SetActive(false);
}

// Fills the content but leaves place and scale to the callers. On false the box is untouched:
// there is no player, or the type has no label.
bool PokerHand::FillTypeBox() {
  if (!HasPlayer()) return false;
  const SeatCards& cards = seat_->HandCards();
  const TypeLabel label = LabelOf(cards.pokerType, cards.pokerPoint);
  if (!label.shown) return false;
  view_.typeBox.SetSprite("pokertype_losebg");
  ColourTypeBox(true);
  view_.bust.SetActive(label.bust);
  if (label.bust) view_.bust.SetSprite("explode_" + Config().languageName);
  view_.typeLabel.SetActive(!label.bust);
  view_.typeLabel.SetLabel(label.text);
  return true;
}

void PokerHand::ColourTypeBox(bool gold) const {
  const auto& colours = gold ? kGold : kSilver;
  view_.typeLabel.Set("topColor", colours[0]);
  view_.typeLabel.Set("bottomColor", colours[1]);
}

// The fill comes first in the test, so the content is refreshed even while the animation runs.
void PokerHand::ShowPokerType() {
  // A box on its way to the result keeps its way.
  if (!FillTypeBox() || !typeAnim_.IsEmpty()) return;
  view_.typeBox.KillTweens();
  view_.typeBox.SetScale(1);
  view_.typeBox.SetLocalPosition(typeHome_);
}

// Only the player's own hand has effects, and a plain points hand has none. Either callback may be
// empty; calling an empty std::function would throw.
void PokerHand::PlayEffect(const HandEffects& effects) const {
  if (!IsSelf()) return;
  const SeatCards& cards = seat_->HandCards();
  const TypeLabel label = LabelOf(cards.pokerType, cards.pokerPoint);
  if (!label.shown || cards.pokerType == CARD_TYPE_NORMAL) return;
  if (label.bust) {
    if (effects.bust) effects.bust();
  } else if (effects.special) {
    effects.special(label.text);
  }
}

void PokerHand::PlayPokerTypeAnim() {
  if (!FillTypeBox()) return;
  typeAnim_.Restart(TypeAnim());
}

// Move and growth both last 0.4 seconds, so awaiting the move covers both. The result is read only
// afterwards, and a result of 0 takes the losing look.
Task PokerHand::TypeAnim() {
  const Node box = view_.typeBox;
  box.KillTweens();
  box.SetScale(1);
  box.SetLocalPosition(typeHome_);
  const Vec2 shift{0, IsBottom() ? -kBottomTypeDrop : kTypeRise};
  box.Scale(kTypeGrowSeconds, kTypeGrownScale);
  co_await box.Move(kTypeGrowSeconds, typeHome_ + shift);
  box.Scale(kTypeShrinkSeconds, 1);
  const bool won = seat_ && seat_->HandResult() > 0;
  box.SetSprite(won ? "pokertype_winbg" : "pokertype_losebg");
  ColourTypeBox(won);
}

// Only ever turns the mark on; Reset and the end of the showdown turn it off.
void PokerHand::OperateSure() {
  if (seat_ && seat_->HandStatus() == SeatState::Confirmed && count_ > 0) {
    view_.completed.SetActive(true);
  }
}

// Leaves the cards and count_ alone, so Recycle and ReleaseCards deal with those themselves.
void PokerHand::Reset() {
  typeAnim_.Clear();
  view_.typeBox.KillTweens();
  view_.typeBox.StopTween();
  view_.typeBox.SetScale(1);
  view_.typeBox.SetActive(false);
  view_.completed.SetActive(false);
}

void PokerHand::Recycle() {
  for (const auto& card : pokers_) card->Recycle();
  count_ = 0;
  Reset();
}

void PokerHand::ReleaseCards() {
  Reset();
  for (const auto& card : pokers_) card->Release();
  count_ = 0;
}

}  // namespace meja::samgong
