/*
 * Lays out, deals, opens and folds the two cards of the seat that was last bound. Codes and status
 * are read from that seat at each call and not kept here, so a redraw follows whatever the seat
 * has taken since. Where a card lies depends on the status and on whether the seat is the player's
 * own. Methods that read the seat need Bind first, except those that test for a missing seat
 * themselves.
 */
#include "GamePoker/PokerHand.h"

#include "GameBase/DealerControl.h"
#include "GameBase/GainLabel.h"
#include "GameBase/Seats/RingSeat.h"
#include "GamePoker/Names.h"

namespace meja::poker {
namespace {

// Another player's cards lie at the pointer, and the player's own above the hand's name.
constexpr CardPlace kFaceDown[kHoleCards] = {{{0, 0}, 0.34, 16}, {{10, 0}, 0.34, -16}};
constexpr CardPlace kOwn[kHoleCards] = {{{-37.5, 70}, 0.81}, {{37.5, 70}, 0.81}};
constexpr CardPlace kShowdown[kHoleCards] = {{{-18, -1}, 0.82}, {{18, -1}, 0.82}};

constexpr double kDrawnScale = 0.3;
constexpr double kDealSeconds = 0.4;
constexpr double kFoldGap = 0.1;

}  // namespace

// The turn starts once the 0.4 s move has ended. The task keeps a bare pointer, so callers run it
// on the motion of that same card.
Task LandAndFlip(PlayingCard* card, CardPlace place) {
  co_await card->TransformTo(place, kDealSeconds);
  co_await card->FlipCardView();
}

PokerHand::PokerHand(TableControl& owner, Node marker, const CardStyle& style,
                     const DealerControl& dealer)
    : owner_(owner),
      view_{marker},
      dealer_(dealer),
      pokers_{{owner, marker, style}, {owner, marker, style}} {
  for (int index = 0; index < kHoleCards; ++index) pokers_[index].SetDepth(index);
}

bool PokerHand::IsSelf() const { return seat_ && seat_->IsSelf(); }

// Needs a bound seat. Where there may be none, callers test IsSelf or the seat itself first.
bool PokerHand::HasFolded() const { return seat_->status() == SeatState::Folded; }

// A seat that holds fewer codes than cards gives kHiddenCard for the rest, which leaves them face
// down.
int PokerHand::CodeOf(int index) const {
  const std::vector<int>& codes = seat_->cards().pokerValue;
  return index < std::ssize(codes) ? codes[index] : kHiddenCard;
}

// Showdown places are used as they are, while the others are offsets from a node of the view: with
// the label at (0, 10), the player's first card lies at (-37.5, 80).
CardPlace PokerHand::PlaceOf(int index) const {
  if (seat_->status() == SeatState::Settling) return kShowdown[index];
  CardPlace place = IsSelf() ? kOwn[index] : kFaceDown[index];
  place.point = place.point + (IsSelf() ? view_.pokerType : view_.pokerPointer).LocalPosition();
  return place;
}

void PokerHand::SyncPokerCards() {
  // An unbound seat or one without cards changes nothing here; clearing the cards is left to
  // Release.
  if (!seat_ || seat_->cards().pokerValue.empty()) return;
  for (int index = 0; index < kHoleCards; ++index) {
    pokers_[index].SyncPokerCard(CodeOf(index), PlaceOf(index));
    pokers_[index].SetMaskActive(HasFolded());
  }
}

void PokerHand::DealCard(int index, Vec2 heap) {
  PlayingCard& card = pokers_[index];
  card.Draw(CodeOf(index), heap, kDrawnScale);
  // A player who has folded before this card reaches him gets it covered.
  card.SetMaskActive(HasFolded());
  card.motion().Run(LandAndFlip(&card, PlaceOf(index)));
}

void PokerHand::OpenHandCard() {
  for (int index = 0; index < kHoleCards; ++index) {
    if (!DecodeCard(CodeOf(index))) continue;
    PlayingCard& card = pokers_[index];
    // Goes straight to the showdown place, whatever the seat's status, and both cards turn at the
    // same time.
    card.LayFaceDown(CodeOf(index), kShowdown[index]);
    card.motion().Run(card.FlipCardView());
  }
}

void PokerHand::FoldCards() {
  for (int index = 0; index < kHoleCards; ++index) {
    if (IsSelf()) {
      // The player can still read his own folded cards under the cover; those of others go to the
      // dealer, with 0.1 s for the first and 0.2 s for the second.
      pokers_[index].SetMaskActive(true);
    } else {
      pokers_[index].FoldCard(dealer_.GetPosition(), (index + 1) * kFoldGap);
    }
  }
}

void PokerHand::ShowSelfPokerType() const {
  // IsSelf comes first because it is also the test for a missing seat.
  if (!IsSelf() || !(seat_->IsPlaying() || HasFolded())) return;
  const std::string hand = GetPokerTypeText(seat_->cards().pokerType);
  view_.pokerType.SetLabel(hand);
  // A type without a name gives an empty text, which hides the label.
  view_.pokerType.SetActive(!hand.empty());
}

void PokerHand::Reset() {
  if (!IsSelf() || HasFolded()) return;
  view_.pokerType.SetActive(false);
  StopShake();
}

void PokerHand::PlayShake() {
  for (const PlayingCard& card : pokers_) {
    if (card.sprite().IsActive()) card.sprite().PlayAnimation("shake");
  }
}

void PokerHand::StopShake() {
  // Stops hidden cards too, as one may have been hidden after its shake began.
  for (const PlayingCard& card : pokers_) card.sprite().StopAnimation("shake");
}

void PokerHand::PlayGoldAnimat(int64_t amount) {
  ShowGain(owner_.scope(), view_.goldAnimat, amount);
}

void PokerHand::Release() {
  for (PlayingCard& card : pokers_) card.Recycle();
  // Unlike Reset, this hides the label of a folded player as well.
  view_.pokerType.SetActive(false);
}

}  // namespace meja::poker
