/*
 * Moves and turns one card, where a new motion may cut the last one short. StopTween is the hinge:
 * slides and deals begin with it, and it brings a half-turned card to a finished view, with
 * faceScale_ and hidePending_ as the record of what was pending. Because a slide starts with
 * StopTween, a flip or a timed hide has to start after the slide. targetPos_ keeps the resting
 * place from which selecting and raising measure their lift.
 */
#include "GameRemi/RemiCard.h"

#include <utility>

#include "Common/SoundName.h"
#include "GameRemi/PokerHand.h"
#include "Host/Scene/SoundManager.h"

namespace meja::remi {
namespace {

// Scales passed to the methods below are multiplied by .scale: a back at 0.55 is drawn at 0.55 x
// 1.375, about 0.756.
constexpr CardStyle kStyle{.back = "#24479b",
                           .scale = 1.375,  // 110 wide at full size.
                           .suits = kRemiSuits,
                           .flipSeconds = 0.4,
                           .pool = "RemiPoker"};

constexpr double kSelectLift = 10;
constexpr double kSelectSeconds = 0.2;
constexpr double kRiseLift = 25;
constexpr double kRiseSeconds = 0.2;
constexpr double kLayOutSeconds = 0.5;
constexpr double kDiscardSeconds = 0.5;
constexpr double kHideTakenSeconds = 0.2;
constexpr double kJumpHeight = 50;
// Longer than the two turns of the reveal, 0.3 + 0.2 = 0.5 seconds, so the card has turned before
// its landing starts the unfolding, whose StopTween would cut the turn short.
constexpr double kJumpSeconds = 0.6;
constexpr double kRevealTurnSeconds = 0.3;
constexpr double kRevealBackSeconds = 0.2;
constexpr Vec2 kEdgeOn{0, 90};

}  // namespace

PokerCard::PokerCard(CardTable& table, Node parent, PokerHand* hand)
    : table_(table),
      face_(table.owner(), parent, kStyle),
      hand_(hand),
      moves_(table.owner().scope()),
      flipping_(table.owner().scope()),
      taps_(table.owner().scope()) {
  card().SetScale(kStyle.scale);
  if (hand_ && hand_->IsSelf()) AddCardClick();
}

PokerCard::~PokerCard() { Release(); }

std::unique_ptr<PokerCard> PokerCard::Simple(CardTable& table, Node parent) {
  auto card = std::make_unique<PokerCard>(table, parent, nullptr);
  card->card().SetScale(kResultScale * kStyle.scale);
  card->SetDepth();
  return card;
}

void PokerCard::SetCardValue(const HandCard& info) { face_.SetCardValue(info.code, info.mark); }

void PokerCard::SyncPokerCard(const HandCard& info) {
  SetCardValue(info);
  if (IsKnown()) return OpenCardView(kHandScale);
  CloseCardView();
}

void PokerCard::SetSimpleView(const HandCard& info, PokerHand* hand) {
  hand_ = hand;
  SetCardValue(info);
  OpenCardView(kResultScale);
}

void PokerCard::OpenCardView(double scale) const {
  face_.ShowFace(true);
  card().SetScale(scale * kStyle.scale);
}

void PokerCard::CloseCardView() const {
  // A card made without a hand, such as the one PutOnDiscard builds, stays face up.
  if (!hand_) return;
  face_.ShowFace(false);
}

void PokerCard::FlipCardView(double scale) { flipping_.Restart(Flip(scale)); }

Task PokerCard::Flip(double scale) {
  face_.ShowFace(false);
  card().SetScale(kSmallScale * kStyle.scale);
  faceScale_ = scale;
  co_await face_.FlipCardView(true, scale);
  faceScale_.reset();
}

void PokerCard::AddCardClick() {
  clickable_ = true;
  // A first tap goes through the hand, which lowers the card selected before; a second tap lowers
  // this one. Taps during a slide are ignored.
  card().AddClick(taps_, [this] {
    if (isMove_ || !hand_) return;
    if (!selected_) return hand_->OnCardSelected(*this);
    SetSelected(false);
  });
}

void PokerCard::RemoveClick() {
  clickable_ = false;
  taps_.Clear();
  card().RemoveClick();
}

// Measures from targetPos_, not from the present height, so repeats do not add up: with a resting
// height of 100, selecting gives 110 however often it is called.
void PokerCard::SetSelected(bool selected) {
  selected_ = selected;
  const Vec2 at = card().LocalPosition();
  card().Move(kSelectSeconds, {at.x, targetPos_.y + (selected ? kSelectLift : 0)});
}

void PokerCard::StopTween() {
  // Clearing the scope drops the arrival callback as well, which is why isMove_ is reset below;
  // left set, it would keep the card from taking taps.
  moves_.Clear();
  flipping_.Clear();
  card().KillTweens();
  // A flip cut short would leave the card edge-on, where it neither draws nor takes taps.
  if (const std::optional<double> scale = std::exchange(faceScale_, std::nullopt)) {
    card().SetFlip({});
    OpenCardView(*scale);
  }
  // A card taken into another seat's hand turns to its back now rather than show its face there.
  if (std::exchange(hidePending_, false)) CloseCardView();
  isMove_ = false;
}

// A missing tilt or scale leaves that value as it is. The call takes a new depth, so a row has to
// be moved in slot order to keep its overlap.
void PokerCard::TransformTo(Vec2 point, std::optional<double> tilt, std::optional<double> scale,
                            double seconds, std::function<void()> arrived) {
  StopTween();
  SetDepth();
  if (tilt) card().Rotation(seconds, *tilt);
  if (scale) card().Scale(seconds, *scale * kStyle.scale);
  isMove_ = true;
  targetPos_ = point;
  card().Move(seconds, point).Then(moves_, [this, arrived = std::move(arrived)] {
    isMove_ = false;
    if (arrived) arrived();
  });
}

void PokerCard::SetTransform(Vec2 point, std::optional<double> tilt, std::optional<double> scale) {
  if (tilt) card().SetRotation(*tilt);
  if (scale) card().SetScale(*scale * kStyle.scale);
  card().SetLocalPosition(point);
  targetPos_ = point;
}

// Leaves targetPos_ alone: during the reveal it keeps the height of the start point, from which
// RiseMarkPoker lifts.
void PokerCard::TweenMove(Vec2 point, double seconds, Easing ease, std::function<void()> arrived) {
  StopTween();
  card().Move(seconds, point).Ease(ease).Then(moves_, [arrived = std::move(arrived)] {
    if (arrived) arrived();
  });
}

void PokerCard::SetDepth() { card().SetDepth(table_.NextDepth()); }

bool PokerCard::InBottomHand() const { return hand_ && hand_->index() == kBottom; }

// The card has to sit in the hand's pokers_ already, since UpdatePokerPos slides only the cards
// listed there.
void PokerCard::DealCardFromHeap(const HandCard& info) {
  if (!hand_) return;
  StopTween();
  SetCardValue(info);
  face_.ShowFace(false);
  card().SetLocalPosition(hand_->parent().ToLocal(table_.GetHeapPosition()));
  hand_->UpdatePokerPos(kLayOutSeconds);
  soundMgr().PlayEffect(SoundName::PokerDeal);
  if (IsKnown()) FlipCardView(kHandScale);
}

void PokerCard::DealCardFromDiscard(const HandCard& info, PokerHand& hand) {
  StopTween();
  SetCardValue(info);
  hand_ = &hand;
  card().SetParent(hand.parent());
  if (hand.IsSelf()) AddCardClick();
  hand.UpdatePokerPos(kLayOutSeconds);
  soundMgr().PlayEffect(SoundName::PokerDeal);
  if (IsKnown()) return OpenCardView(kHandScale);
  // Set once the slide has begun, as the StopTween inside it would use up the flag and turn the
  // card at once.
  hidePending_ = true;
  flipping_.After(kHideTakenSeconds, [this] {
    hidePending_ = false;
    CloseCardView();
  });
}

void PokerCard::DiscardPoker(int code) {
  PokerHand* former = hand_;
  face_.SetCardValue(code, 0);
  if (clickable_) RemoveClick();
  selected_ = false;
  card().SetParent(table_.GetDiscardHeap());
  // The empty point is the pile's own origin, since the card is its child by now.
  TransformTo({}, 0.0, std::nullopt, kDiscardSeconds, [this] { table_.DiscardLanded(*this); });
  if (former) former->UpdatePokerPos(kLayOutSeconds);
  soundMgr().PlayEffect(SoundName::PokerDeal);
  FlipCardView(kDiscardScale);
}

void PokerCard::JumpToFlip(Vec2 point, std::function<void()> landed) {
  StopTween();
  card().SetLocalPosition(point + Vec2{0, kJumpHeight});
  card().Move(kJumpSeconds, point).Then(moves_, [landed = std::move(landed)] {
    if (landed) landed();
  });
  flipping_.Restart(Reveal(InBottomHand()));
}

// The view is swapped while the card is edge-on and cannot be seen. faceScale_ stays set through
// both turns, so a reveal cut at either of them still ends face up at the right scale.
Task PokerCard::Reveal(bool inBottomHand) {
  const double scale = inBottomHand ? kHandScale : kSmallScale;
  faceScale_ = scale;
  co_await card().Flip(kRevealTurnSeconds, kEdgeOn);
  if (inBottomHand && clickable_) RemoveClick();
  OpenCardView(scale);
  co_await card().Flip(kRevealBackSeconds, {});
  faceScale_.reset();
}

void PokerCard::RiseMarkPoker() {
  if (cardMark() <= 0) return;
  StopTween();
  // Only the height changes: an open row has moved its cards away from their resting places.
  card().Move(kRiseSeconds, {card().LocalPosition().x, targetPos_.y + kRiseLift});
}

void PokerCard::Release() {
  if (IsReleased()) return;
  // Comes while hand_ is still set: a pending hide calls CloseCardView, which does nothing without
  // a hand.
  StopTween();
  if (clickable_) RemoveClick();
  face_.Release();
  selected_ = false;
  hand_ = nullptr;
}

}  // namespace meja::remi
