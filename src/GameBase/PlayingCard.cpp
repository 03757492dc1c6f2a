/*
 * Decodes a server's card numbers and moves one pooled sprite that shows them. The code and mark
 * are kept apart from the picture: SetCardValue changes them unseen, and OpenCardView draws them.
 * Laying, drawing, folding and recycling go through Stop, which ends the movement and resets flip
 * and opacity, so whatever sets these must come after it. Release hands the sprite back and leaves
 * the card without one.
 */
#include "GameBase/PlayingCard.h"

#include <utility>

#include "Common/SoundName.h"
#include "Host/Scene/GameManager.h"
#include "Host/Scene/SoundManager.h"

namespace meja {
namespace {

constexpr int kMostIdle = 54;

constexpr double kDrawnAlpha = 0.3;
constexpr double kUprightSeconds = 0.2;
constexpr double kFoldSeconds = 0.3;
constexpr Vec2 kEdgeOn{0, 90};

}  // namespace

// With the usual suits, 526 is 2 * 256 + 14, the ace of spades. Where the ace is One, 513 leaves a
// rank of 1, raised to 14, and names the same card. The hidden code 0 gives suit 0 and so no face.
std::optional<CardFace> DecodeCard(int code, const SuitMap& suits, AceRank ace) {
  constexpr int kSuitFactor = 256;
  constexpr int kDeuce = 2;
  constexpr int kAce = 14;
  const int suit = code / kSuitFactor;
  int rank = code % kSuitFactor;
  if (ace == AceRank::One && rank == 1) rank = kAce;
  if (suit < 1 || suit > std::ssize(suits) || rank < kDeuce || rank > kAce) return {};
  return CardFace{rank, suits[suit - 1]};
}

PlayingCard::PlayingCard(TableControl& owner, Node parent, const CardStyle& style)
    : owner_(owner), style_(style), motion_(owner.scope()) {
  gameMgr().CreatePool(style.pool, 0, kMostIdle, "PlayingCard");
  sprite_ = owner.GetPool(style.pool, parent);
  mask_ = sprite_.Child("Mask");
  sprite_.Set("back", style.back);
  Recycle();
}

void PlayingCard::SyncPokerCard(int code, const CardPlace& place) {
  LayFaceDown(code, place);
  OpenCardView();
}

void PlayingCard::LayFaceDown(int code, const CardPlace& place) {
  // Goes first because it clears the code and the mark; a meld mark has to be set after the card
  // is laid.
  Recycle();
  code_ = code;
  sprite_.SetLocalPosition(place.point);
  sprite_.SetScale(place.scale * style_.scale);
  sprite_.SetRotation(place.tilt);
}

void PlayingCard::SetCardValue(int code, int mark) {
  code_ = code;
  mark_ = mark;
}

void PlayingCard::ShowFace(bool faceUp) const {
  if (faceUp && IsKnown()) return OpenCardView();
  CloseCardView();
}

void PlayingCard::Draw(int code, Vec2 deck, double scale) {
  soundMgr().PlayEffect(SoundName::PokerDeal);
  LayFaceDown(code, {sprite_.Parent().ToLocal(deck), scale});
  // Has to follow LayFaceDown, whose Stop sets full opacity.
  sprite_.SetAlpha(kDrawnAlpha);
}

Tween PlayingCard::TransformTo(const CardPlace& place, double seconds) const {
  sprite_.Alpha(seconds, 1);
  sprite_.Scale(seconds, place.scale * style_.scale);
  sprite_.Rotation(seconds, place.tilt);
  return sprite_.Move(seconds, place.point);
}

Task PlayingCard::FlipCardView(bool sounds, std::optional<double> faceScale) {
  if (!IsKnown()) co_return;
  if (sounds) soundMgr().PlayEffect(SoundName::PokerOpen);
  // Half the time goes to turning edge-on, where the change of picture is not seen.
  co_await sprite_.Flip(style_.flipSeconds / 2, kEdgeOn);
  OpenCardView();
  if (faceScale) sprite_.SetScale(*faceScale * style_.scale);
  co_await sprite_.Flip(style_.flipSeconds / 2, Vec2());
}

void PlayingCard::FoldCard(Vec2 target, double delay) {
  if (!sprite_.IsActive()) return;
  Stop();
  CloseCardView();
  sprite_.Rotation(kUprightSeconds, 0);
  // Bound to motion_, which Stop clears, so a card laid again in mid-flight is not recycled by the
  // old one.
  sprite_.MoveWorld(kFoldSeconds, target).Delay(delay).Then(motion_, [this] { Recycle(); });
}

void PlayingCard::SetDepth(int index) const {
  sprite_.SetDepth(style_.depthRule == DepthRule::LastOnTop ? index : -index);
}

void PlayingCard::Recycle() {
  Stop();
  code_ = kHiddenCard;
  mark_ = 0;
  CloseCardView();
  SetMaskActive(false);
  sprite_.SetActive(false);
}

void PlayingCard::Release() {
  if (!sprite_) return;
  Recycle();
  // The exchange empties sprite_, so a second Release returns at its first line.
  owner_.ReleasePool(std::exchange(sprite_, Node()));
  mask_ = Node();
}

void PlayingCard::Stop() {
  motion_.Clear();
  sprite_.KillTweens();
  sprite_.StopAnimation("shake");
  sprite_.SetFlip({});
  sprite_.SetAlpha(1);
}

void PlayingCard::OpenCardView() const {
  const std::optional<CardFace> face = DecodeCard(code_, style_.suits, style_.ace);
  if (!face) return;
  sprite_.Set("rank", face->rank);
  sprite_.Set("suit", static_cast<int>(face->suit));
  sprite_.Set("mark", mark_);
  sprite_.Set("faceUp", true);
}

}  // namespace meja
