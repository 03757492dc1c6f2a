/*
 * Holds one player's hand as two lists: pokerValues_, the codes that the server gave, and pokers_,
 * the cards on the screen. Dealing adds cards until the second list is as long as the first, and a
 * throw shortens both, codes in RemoveCardData and cards in DoThrowPoker. Free functions compute
 * where a card belongs, and UpdatePokerPos sends the cards there whenever their number changes by
 * a deal or a throw. At the end OpenHandCard shows the codes either as a plain hand or, after the
 * seat's banner, as a special one.
 */
#include "Game4A/PokerHand.h"

#include <algorithm>

#include "Common/SoundName.h"
#include "Game4A/HandSeat.h"
#include "Game4A/PokerControl.h"
#include "Game4A/ThrowMatch.h"
#include "GameBase/TurnTable/SeatPlace.h"
#include "Host/Scene/ResourceManager.h"
#include "Host/Scene/SoundManager.h"

namespace meja::game4a {
namespace {

// The scale here is multiplied with that of a CardPlace, so a place of scale 1 draws the sprite at
// 1.2.
constexpr CardStyle kCardStyle{
    .back = "#7a1f2b", .scale = 1.2, .flipSeconds = 0.4, .pool = "Poker"};

// A code is suit * 256 + rank: 526 is suit 2, rank 14, an ace.
constexpr int kSuitFactor = 256;
// No hand holds more than the deck, whatever a push says.
constexpr int kMostCards = 52;
constexpr int kAce = 14;
// Angles are in degrees, the other gaps in the units of the hand's mark.
constexpr double kGapAngle = 15;
constexpr double kFanRadius = 100;
constexpr double kRowGap = 60;
constexpr double kThrowStep = 10;
constexpr double kUnfoldGap = 30;

constexpr double kLaySeconds = 0.5;
constexpr double kLiftSeconds = 0.2;
constexpr double kDealtFlipScale = 0.6;
constexpr double kJumpHeight = 50;
constexpr double kJumpSeconds = 0.6;
constexpr double kJumpTurnSeconds = 0.3;
constexpr double kJumpBackSeconds = 0.2;
constexpr double kUnfoldSeconds = 0.6;
constexpr double kSpecialSeconds = 0.3;
// A quarter turn, at which the card shows only its edge and its face can be changed unseen.
constexpr Vec2 kEdgeOn{0, 90};

// Distance between neighbours, how far the row lies below the centre, and the size before the card
// style's own scale.
struct SpecialLayout {
  double spacing;
  double drop;
  double scale;
};
constexpr SpecialLayout kOwnSpecial{58, 56, 0.65};
constexpr SpecialLayout kOtherSpecial{35, 33, 0.38};

// The ease that overshoots its end a little.
constexpr Easing kSettle = Easing::OutBack;

}  // namespace

int RankOf(int code) { return code % kSuitFactor; }

// Orders by rank, then suit, with the ace lowest: 526 gives 1 * 10 + 2 = 12, while 269, the king
// of suit 1, gives 131. The factor 10 keeps ranks apart as long as the suit stays below 10.
int SortKey(int code) {
  const int rank = RankOf(code);
  return (rank == kAce ? 1 : rank) * 10 + code / kSuitFactor;
}

// Text keys from three of a kind (11) to straight flush (16); another type has an empty name, so
// OpenHandCard asks IsSpecialType first.
std::string_view SpecialName(int type) {
  switch (type) {
    case 11:
      return "3张";
    case 12:
      return "顺子";
    case 13:
      return "同花";
    case 14:
      return "葫芦";
    case 15:
      return "4张";
    case 16:
      return "同花顺";
    default:
      return {};
  }
}

// A row centred on the anchor: three cards lie at -60, 0 and 60 from it.
CardPlace OwnSlot(Vec2 anchor, int count, int position) {
  return {.point = anchor + Vec2{(count - 1) * kRowGap * -0.5 + position * kRowGap, 0}};
}

// The side of the table decides the direction, and the two sides mirror each other. Three cards
// get the angles -75, -90 and -105 at an anchor with positive x, and 75, 90 and 105 otherwise.
CardPlace FanSlot(Vec2 anchor, int count, int position) {
  const double half = (count - 1) * kGapAngle * 0.5;
  const double angle =
      anchor.x > 0 ? half - 90 - position * kGapAngle : 90 - half + position * kGapAngle;
  return {.point = anchor + UpTurnedBy(angle) * kFanRadius,
          .scale = PokerHand::kOtherScale,
          .tilt = angle};
}

// Three cards lie at 15, 5 and -5 degrees from the spot's angle. `turn` only tilts the cards and
// does not shift their points.
CardPlace ThrowSlot(Vec2 anchor, ThrowSpot spot, int count, int position, int turn) {
  const double angle = (count - 1) * kGapAngle * 0.5 + spot.angle - position * kThrowStep;
  return {.point = anchor + UpTurnedBy(angle) * spot.distance,
          .scale = PokerHand::kOtherScale,
          .tilt = angle + turn};
}

// The row grows away from the anchor, yet position 0 is the leftmost on both sides: three cards
// lie at 30, 60, 90 on the right and at -90, -60, -30 on the left.
Vec2 UnfoldPoint(Vec2 anchor, int count, int position) {
  if (anchor.x > 0) return anchor + Vec2{kUnfoldGap * (position + 1), 0};
  return anchor - Vec2{kUnfoldGap * (count - position), 0};
}

// Centred like the own row, but lowered: three own cards lie at -58, 0 and 58, each 56 below the
// centre.
CardPlace SpecialSlot(Vec2 centre, bool self, int count, int position) {
  const SpecialLayout& layout = self ? kOwnSpecial : kOtherSpecial;
  return {.point = centre + Vec2{(count - 1) * layout.spacing * -0.5 + position * layout.spacing,
                                 -layout.drop},
          .scale = layout.scale};
}

PokerHand::PokerHand(PokerControl& set, Node mark, int index)
    : set_(set),
      mark_(mark),
      index_(index),
      anchor_(mark.Child("PokerPointer").LocalPosition()),
      taps_(set.scope()),
      opening_(set.scope()) {}

PokerHand::~PokerHand() = default;

void PokerHand::BindSeatPlace(meja::SeatPlace& seat) {
  seat_ = &seat;
  // Null for a seat that has no point board or banner, so each use of board_ is guarded.
  board_ = dynamic_cast<HandSeat*>(&seat);
}

// Until a seat is bound, the bottom hand counts as the player's own.
bool PokerHand::IsSelf() const { return seat_ ? seat_->IsSelf() : index_ == 0; }

void PokerHand::SetPokerData(const SeatCards& cards) {
  pokerValues_ = cards.pokerValue;
  // Longer lists are cut to their first 52 codes.
  if (std::ssize(pokerValues_) > kMostCards) pokerValues_.resize(kMostCards);
  pokerType_ = cards.pokerType;
  pokerPoint_ = cards.pokerPoint;
}

void PokerHand::AddCardData(int code, int point) {
  // A code beyond the limit is dropped, but the point is still taken over.
  if (std::ssize(pokerValues_) < kMostCards) pokerValues_.push_back(code);
  pokerPoint_ = point;
}

void PokerHand::RemoveCardData(std::span<const int> codes, int point) {
  pokerValues_ = WithoutThrow(pokerValues_, codes);
  pokerPoint_ = point;
}

PlayingCard& PokerHand::GetPoker(int position) {
  // Makes the cards missing up to `position`. Each card is allocated on its own, so a reference to
  // it outlasts growth and sorting of pokers_.
  while (CardCount() <= position) {
    HandCard& made = pokers_.emplace_back();
    made.card = std::make_unique<PlayingCard>(set_, mark_, kCardStyle);
    if (IsSelf()) {
      const Node sprite = made.card->sprite();
      // The tap remembers the sprite and not the position, which changes with each sort.
      sprite.AddClick(taps_, [this, sprite] { OnTap(sprite); });
    }
  }
  return *pokers_.at(static_cast<size_t>(position)).card;
}

CardPlace PokerHand::SlotOf(int count, int position) const {
  return IsSelf() ? OwnSlot(anchor_, count, position) : FanSlot(anchor_, count, position);
}

// A new movement ends the one under way, but not a card's turning over.
void PokerHand::MoveTo(HandCard& card, const CardPlace& place, double seconds) {
  for (const Tween& tween : card.moves) tween.Kill();
  const Node sprite = card.card->sprite();
  card.moves = {sprite.Scale(seconds, place.scale * kCardStyle.scale),
                sprite.Rotation(seconds, place.tilt), sprite.Move(seconds, place.point)};
}

void PokerHand::DealCard() {
  if (!NeedPoker()) return;
  // The number of cards shown is also the index of the next code: with three shown out of five,
  // pokerValues_[3] is dealt. New codes must therefore go at the end.
  const int position = CardCount();
  const int code = pokerValues_.at(static_cast<size_t>(position));
  PlayingCard& card = GetPoker(position);
  const double scale = IsSelf() ? 1 : kOtherScale;
  card.Draw(code, set_.GetHeapPosition(), scale);
  card.sprite().SetAlpha(1);
  // The new card is the last one only until UpdatePokerPos sorts the own hand.
  pokers_.back().selected = false;
  UpdatePokerPos();
  if (card.IsKnown()) {
    // A card with a known code starts at 0.6 * 1.2 = 0.72 and turns over on its way to the hand.
    card.sprite().SetScale(kDealtFlipScale * kCardStyle.scale);
    card.motion().Run(card.FlipCardView());
  }
}

void PokerHand::SyncHandCard() {
  // The cards are laid straight into slots in the order of the codes; UpdatePokerPos afterwards
  // sorts the own ones.
  for (int position = 0; position < std::ssize(pokerValues_); ++position) {
    PlayingCard& card = GetPoker(position);
    card.SyncPokerCard(pokerValues_[static_cast<size_t>(position)],
                       SlotOf(std::ssize(pokerValues_), position));
  }
  UpdatePokerPos();
  if (IsSelf() && IsPlaying()) ShowPointView();
}

void PokerHand::UpdatePokerPos() {
  if (IsSelf()) {
    // Stable, so that cards with equal keys do not change places.
    std::ranges::stable_sort(pokers_, {},
                             [](const HandCard& card) { return SortKey(card.card->code()); });
  }
  const int count = CardCount();
  for (int position = 0; position < count; ++position) {
    HandCard& card = pokers_[static_cast<size_t>(position)];
    CardPlace place = SlotOf(count, position);
    // Stored without the raise, because Lift measures both its positions from the bare slot.
    card.targetPos = place.point;
    // A selected card stays raised above its new slot, so that what counts for the throw shows.
    if (card.selected) place.point.y += kRaise;
    // Called from left to right, so each card overlaps the one before it.
    set_.BringToFront(*card.card);
    MoveTo(card, place, kLaySeconds);
  }
}

void PokerHand::Lift(HandCard& card, bool raised) {
  card.selected = raised;
  for (const Tween& tween : card.moves) tween.Kill();
  const Node sprite = card.card->sprite();
  // Killing the moves also ends their scaling and turning, so both get their final values at once;
  // an own slot has scale 1 and no tilt.
  sprite.SetScale(kCardStyle.scale);
  sprite.SetRotation(0);
  // Straight up or down over its slot, even when the card is still on its way there.
  card.moves = {sprite.Move(kLiftSeconds, card.targetPos + Vec2{0, raised ? kRaise : 0})};
}

void PokerHand::OnTap(Node sprite) {
  const auto tapped = std::ranges::find_if(
      pokers_, [&](const HandCard& card) { return card.card->sprite() == sprite; });
  if (tapped == pokers_.end()) return;
  // A raised card goes down alone, while a tap on a lowered one raises its whole rank.
  if (tapped->selected) return Lift(*tapped, false);
  OnCardSelected(RankOf(tapped->card->code()));
}

void PokerHand::OnCardSelected(int rank) {
  for (HandCard& card : pokers_) {
    const bool raised = RankOf(card.card->code()) == rank;
    // Cards of the rank are lifted even if already up, others only if they must come down; the
    // rest keep their movement.
    if (raised != card.selected || raised) Lift(card, raised);
  }
}

void PokerHand::RecommendPoker(const std::vector<int>& codes) {
  // Each code lowers the other ranks, so after codes of several ranks the last one's stands
  // raised. An empty list leaves the choice as it was.
  for (const int code : codes) OnCardSelected(RankOf(code));
}

std::vector<int> PokerHand::GetThrowValue() const {
  std::vector<int> codes;
  for (const HandCard& card : pokers_) {
    if (card.selected) codes.push_back(card.card->code());
  }
  return codes;
}

std::vector<std::unique_ptr<PlayingCard>> PokerHand::DoThrowPoker(std::span<const int> codes,
                                                                  int turn) {
  std::vector<int> shown;
  for (const HandCard& card : pokers_) shown.push_back(card.card->code());
  // Gives positions in pokers_, the entry at k belonging to codes[k].
  std::vector<int> found = MatchThrow(shown, codes);
  std::vector<std::unique_ptr<PlayingCard>> thrown;
  // The card found last lies first.
  for (auto at = found.rbegin(); at != found.rend(); ++at) {
    HandCard& card = pokers_[static_cast<size_t>(*at)];
    // Turns the reverse iterator back into a forward index: with three found, the first step reads
    // codes[2].
    const int code = codes[static_cast<size_t>(std::distance(at, found.rend()) - 1)];
    card.card->sprite().RemoveClick();
    // A card that was dealt face down learns its code only now.
    if (card.card->code() == kHiddenCard) card.card->SetCardValue(code);
    card.card->ShowFace(true);
    // The emptied entry stays in pokers_ until the loop ends, since erasing it here would shift
    // the positions still to be read from `found`.
    thrown.push_back(std::move(card.card));
  }
  std::erase_if(pokers_, [](const HandCard& card) { return !card.card; });
  const ThrowSpot spot = kThrowOffset.at(static_cast<size_t>(index_));
  for (int position = 0; position < std::ssize(thrown); ++position) {
    PlayingCard& card = *thrown[static_cast<size_t>(position)];
    // A card may be thrown while still turning over; its task and tweens stop, and the flip is set
    // flat, before it moves to the pile.
    card.motion().Clear();
    card.sprite().KillTweens();
    card.sprite().SetFlip({});
    set_.LayOnPile(card);
    card.TransformTo(ThrowSlot(anchor_, spot, std::ssize(thrown), position, turn), kLaySeconds);
  }
  // The cards left behind close the gap.
  UpdatePokerPos();
  return thrown;
}

void PokerHand::ShowPointView() {
  // The offset grows by 30 for each code, so a hand of five gives 150.
  if (board_) board_->ShowBoardPoint(pokerPoint_, kUnfoldGap * std::ssize(pokerValues_));
}

void PokerHand::OpenHandCard() {
  opening_.Clear();
  // With no codes left, only a point of 0 is shown; otherwise nothing happens.
  if (pokerValues_.empty()) {
    if (pokerPoint_ == 0) ShowPointView();
    return;
  }
  // A special hand without a board to carry the banner is opened like a plain one.
  if (IsSpecialType(pokerType_) && board_) {
    board_->ShowSpecialCard(_txt(TextKey{SpecialName(pokerType_)}), [this] { ShowSpecialType(); });
    return;
  }
  opening_.Run(OpenPlainHand());
}

void PokerHand::ShowSpecialType() {
  // This runs after the banner's delay, by which time the hand may have lost its seat.
  if (!board_) return;
  // The seat gives world coordinates, while the cards move in the space of the mark.
  const Vec2 centre = mark_.ToLocal(board_->specialPos());
  const int count = std::ssize(pokerValues_);
  for (int position = 0; position < count; ++position) {
    PlayingCard& card = GetPoker(position);
    // All cards start stacked on the centre and spread out to their places below.
    card.SyncPokerCard(pokerValues_[static_cast<size_t>(position)], {.point = centre});
    // An opened hand is no longer chosen from.
    card.sprite().RemoveClick();
    const CardPlace place = SpecialSlot(centre, IsSelf(), count, position);
    card.sprite().SetScale(place.scale * kCardStyle.scale);
    set_.BringToFront(card);
    card.sprite().Move(kSpecialSeconds, place.point).Ease(kSettle);
  }
  soundMgr().PlayEffect(SoundName::SpecialCard4K);
}

Task PokerHand::OpenPlainHand() {
  const int count = std::ssize(pokerValues_);
  // The revealed codes are the hand: a card beyond them goes back.
  while (CardCount() > count) {
    ReleaseCard(*pokers_.back().card);
    pokers_.pop_back();
  }
  const double faceScale = IsSelf() ? 1 : kOtherScale;
  for (int position = 0; position < count; ++position) {
    PlayingCard& card = GetPoker(position);
    const Node sprite = card.sprite();
    if (IsSelf()) sprite.RemoveClick();
    // The cards are gathered in one stack above the anchor, drop onto it together and unfold from
    // there.
    card.LayFaceDown(pokerValues_[static_cast<size_t>(position)],
                     {.point = anchor_ + Vec2{0, kJumpHeight}, .scale = faceScale});
    pokers_[static_cast<size_t>(position)].selected = false;
    set_.BringToFront(card);
    sprite.Move(kJumpSeconds, anchor_);
    // Turning takes 0.3 s to the edge and 0.2 s back, so the face is flat 0.1 s before the drop
    // ends and the cards unfold.
    sprite.Flip(kJumpTurnSeconds, kEdgeOn).Then(card.motion(), [&card, sprite] {
      card.ShowFace(true);
      sprite.Flip(kJumpBackSeconds, Vec2());
    });
  }
  co_await Seconds(kJumpSeconds);
  UnfoldHandCard();
}

void PokerHand::UnfoldHandCard() {
  const int count = CardCount();
  for (int position = 0; position < count; ++position) {
    const Node sprite = pokers_[static_cast<size_t>(position)].card->sprite();
    // The own cards return to their usual row; others spread sideways from the anchor, without the
    // fan's tilt.
    const Vec2 point =
        IsSelf() ? OwnSlot(anchor_, count, position).point : UnfoldPoint(anchor_, count, position);
    sprite.Move(kUnfoldSeconds, point).Ease(kSettle);
  }
  soundMgr().PlayEffect(SoundName::ShowCards4K);
  ShowPointView();
}

void PokerHand::ReleaseCard(PlayingCard& card) {
  // The tap goes first, while the card still has its sprite.
  card.sprite().RemoveClick();
  card.Release();
}

void PokerHand::OnClose() {
  // Release alone keeps the seat bound, so that the hand can be dealt to again; closing also drops
  // the seat.
  Release();
  seat_ = nullptr;
  board_ = nullptr;
}

void PokerHand::Release() {
  // A running opening would go on using the cards that are destroyed below.
  opening_.Clear();
  taps_.Clear();
  for (HandCard& card : pokers_) ReleaseCard(*card.card);
  pokers_.clear();
  pokerValues_.clear();
  pokerType_ = 0;
  pokerPoint_ = 0;
}

}  // namespace meja::game4a
