/*
 * Draws one seat's thirteen cards and moves them as the hand record changes. Dealing, swapping and
 * opening a row go to `hand_`, and the private watcher methods then look up the card objects by
 * position and move them. Folding a row, hiding the hand and pulsing bypass the record and act on
 * the nodes directly. Positions and the public row numbers count from 1 while `RowOf` and `kRows`
 * count from 0, hence the offsets by one. Once `Release` has set `released_`, the drawing methods
 * return early.
 */
#include "GameSusun/PokerHand.h"

#include "GameBase/TurnTable/SeatPlace.h"
#include "Host/Runtime/Client.h"
#include "Host/Runtime/Random.h"

namespace meja::susun {
namespace {

constexpr CardStyle kCardStyle{.back = "#2b4c8c", .scale = kTableCardScale, .pool = "Poker"};

constexpr std::array<double, kRowCount> kRowHeights{120, 60, 0};  // Front, middle, back.
constexpr double kFanStep = 15;                                   // Degrees.
constexpr double kFanRadius = 100;
constexpr double kOpenGap = 40;
constexpr int kOpenDepth = 10;  // Above every folded row.

constexpr double kLaySeconds = 0.3;
constexpr double kSwapSeconds = 0.5;
constexpr double kPulseSeconds = 0.5;
constexpr double kPulseScale = 1.1;

// Expects a position from 1 to 13; outside that `RowOf` gives -1, which the cast turns into an
// index far past the array.
RowSpan RowAt(int position) { return kRows[static_cast<size_t>(RowOf(position - 1))]; }

double HeightOf(int position) { return kRowHeights[static_cast<size_t>(RowOf(position - 1))]; }

// The last position of the position's row.
int RowEnd(int position) {
  const RowSpan row = RowAt(position);
  return row.first + row.size;
}

// A card's new movement ends the one under way.
void MoveCard(PlayingCard& card, const CardPlace& place, double seconds) {
  card.sprite().KillTweens();
  card.TransformTo(place, seconds);
}

}  // namespace

// Spreads the cards up to `last` evenly about the upright, so a partly dealt row is centred too.
// In the full middle row, `last` 8 gives a start of 4 x 15 / 2 = 30 degrees, and positions 4 to 8
// lie at 30, 15, 0, -15 and -30; with `last` 5, the two cards lie at 7.5 and -7.5.
CardPlace FanPlace(int position, int last) {
  const int first = RowAt(position).first + 1;
  const double start = (last - first) * kFanStep * 0.5;
  const double angle = start - (position - first) * kFanStep;
  return {.point = Vec2{0, HeightOf(position)} + UpTurnedBy(angle) * kFanRadius, .tilt = angle};
}

// Centres the whole row on x = 0: five cards stand at -80, -40, 0, 40 and 80, three at -40, 0 and
// 40.
CardPlace OpenPlace(int position) {
  const RowSpan row = RowAt(position);
  const double start = (row.size - 1) * kOpenGap * -0.5;
  return {
      .point = {start + (position - row.first - 1) * kOpenGap, HeightOf(position) + kFanRadius}};
}

PokerHand::PokerHand(TableControl& owner, Node parent, int place)
    : owner_(owner), parent_(parent), place_(place), pulse_(owner.scope()) {
  for (size_t card = 0; card < cards_.size(); ++card) {
    cards_[card] = std::make_unique<PlayingCard>(owner, parent, kCardStyle);
    cards_[card]->SetDepth(static_cast<int>(card) + 1);
  }
  hand_.AddWatcher(*this);
}

// The record holds this object as a watcher, so it has to be taken off before the members go.
PokerHand::~PokerHand() { hand_.RemoveWatcher(*this); }

void PokerHand::BindSeatPlace(SeatPlace& seat) { seat_ = &seat; }

// The seat's record names the special hand too: a sync must show it as the deal's start did.
void PokerHand::SetPokerData(const SeatCards& cards) {
  // The groups already in the record are handed back with the new codes, so that a seat record
  // does not lose them.
  hand_.SetBasePokerData(
      {.codes = cards.pokerValue, .specialType = cards.pokerType, .groups = hand_.pokerGroup()});
}

PlayingCard& PokerHand::CardAtPosition(int position) {
  return *cards_.at(static_cast<size_t>(hand_.CardAt(position)));
}

// Here `row` counts from 0 and `last` from 1. Setting the depth to the position also undoes the
// raised depth of an opened row.
void PokerHand::LayRow(int row, int last, double seconds) {
  const RowSpan span = kRows[static_cast<size_t>(row)];
  for (int position = span.first + 1; position <= std::min(last, span.first + span.size);
       ++position) {
    PlayingCard& card = CardAtPosition(position);
    card.SetDepth(position);
    MoveCard(card, FanPlace(position, last), seconds);
  }
}

void PokerHand::OnCardDealt(int position) {
  if (released_) return;
  PlayingCard& card = CardAtPosition(position);
  card.Draw(hand_.CodeAt(position), heap_, 1);
  card.ShowFace(true);
  // Laying the row up to the new card makes the earlier ones give way: dealing position 5 turns
  // position 4 from 0 to 7.5 degrees.
  LayRow(RowOf(position - 1), position, kLaySeconds);
}

void PokerHand::OnHandSynced() {
  if (released_) return;
  // After `OnHandCleared` the cards are inactive and face down, so code, activity and face are all
  // set again before the rows are laid.
  for (int position = 1; position <= kHandSize; ++position) {
    PlayingCard& card = CardAtPosition(position);
    card.SetCardValue(hand_.CodeAt(position));
    card.sprite().SetActive(true);
    card.ShowFace(true);
  }
  for (int row = 0; row < kRowCount; ++row) {
    LayRow(row, kRows[static_cast<size_t>(row)].first + kRows[static_cast<size_t>(row)].size,
           kLaySeconds);
  }
}

void PokerHand::OnCardsSwapped(int first, int second) {
  if (released_) return;
  // The two positions may be in different rows, so each card takes the fan angle, height and depth
  // of its own new position.
  for (const int position : {first, second}) {
    PlayingCard& card = CardAtPosition(position);
    card.SetDepth(position);
    MoveCard(card, FanPlace(position, RowEnd(position)), kSwapSeconds);
  }
}

void PokerHand::OnRowOpened(int row) {
  if (released_) return;
  const RowSpan span = kRows[static_cast<size_t>(row - 1)];
  for (int position = span.first + 1; position <= span.first + span.size; ++position) {
    PlayingCard& card = CardAtPosition(position);
    card.SetCardValue(hand_.CodeAt(position));
    card.sprite().SetActive(true);
    card.ShowFace(true);
    card.SetDepth(position + kOpenDepth);
    MoveCard(card, OpenPlace(position), kLaySeconds * openRate_);
  }
}

void PokerHand::SwapRandom() {
  Random& random = Module<Random>();
  const int first = random.Int(1, kHandSize);
  const int second = random.Int(1, kHandSize);
  if (first != second) hand_.SwapPoker(first, second);
}

bool PokerHand::IsSelf() const { return seat_ && seat_->IsSelf(); }

bool PokerHand::IsPlaying() const { return seat_ && seat_->IsPlaying(); }

bool PokerHand::IsOrderBy() const { return seat_ && seat_->status() == SeatState::Arranging; }

bool PokerHand::IsStateFinishCards() const {
  return seat_ && seat_->status() == SeatState::Confirmed;
}

// Reads the special type from the record, so the seat's cards must have been set first. Without a
// seat `IsSelf` is false, and the hand is not hidden.
void PokerHand::OrderByStart() {
  const bool special = hand_.specialType() != 0;
  if (seat_) seat_->SetStatus(special ? SeatState::Confirmed : SeatState::Arranging);
  if (!special && IsSelf()) SetVisible(false);
}

void PokerHand::OrderByFinish() {
  if (seat_) seat_->SetStatus(SeatState::Confirmed);
  SetVisible(true);
  Pulse(kPulseSeconds);
}

void PokerHand::OpenStackPokers(int row, double rate) {
  if (row < 1 || row > kRowCount) return;
  // `OnRowOpened` receives a row but no rate, so the rate is stored before the record is told to
  // open the row.
  openRate_ = rate;
  hand_.OpenRow(row);
}

void PokerHand::CloseStackPokers(int row, double rate) {
  if (released_ || row < 1 || row > kRowCount) return;
  const RowSpan span = kRows[static_cast<size_t>(row - 1)];
  LayRow(row - 1, span.first + span.size, kLaySeconds * rate);
}

void PokerHand::OpenSpecialType(double rate) {
  if (hand_.specialType() == 0) return;
  hand_.SyncHandCard();
  Pulse(kPulseSeconds * rate);
}

void PokerHand::SetVisible(bool shown) {
  if (shown == visible_) return;
  visible_ = shown;
  if (!released_) parent_.SetActive(shown);
}

void PokerHand::Recycle() {
  hand_.Recycle();
  // The player's own hand may still be hidden from `OrderByStart`.
  SetVisible(true);
}

void PokerHand::OnHandCleared() {
  if (released_) return;
  // A pulse cut short would leave the parent enlarged, so its second half is dropped, its tween
  // killed and the scale put back to 1.
  pulse_.Clear();
  parent_.KillTweens();
  parent_.SetScale(1);
  for (int position = 1; position <= kHandSize; ++position) {
    PlayingCard& card = CardAtPosition(position);
    card.LayFaceDown(kHiddenCode, FanPlace(position, RowEnd(position)));
    card.SetDepth(position);
    card.sprite().SetActive(false);
  }
}

// Grows the parent to 1.1 in the first half of the time and shrinks it in the second: 0.25 s each
// way for 0.5 s. Clearing `pulse_` first keeps the second half of an earlier pulse from cutting
// into the new one.
void PokerHand::Pulse(double seconds) {
  if (released_) return;
  pulse_.Clear();
  parent_.KillTweens();
  parent_.SetScale(1);
  parent_.Scale(seconds / 2, kPulseScale).Then(pulse_, [this, seconds] {
    parent_.Scale(seconds / 2, 1);
  });
}

void PokerHand::Release() {
  if (released_) return;
  // Set before the cards go, so that later watcher calls do not touch them. Dropping the seat
  // makes the questions asked of it answer false.
  released_ = true;
  pulse_.Clear();
  for (auto& card : cards_) card->Release();
  seat_ = nullptr;
}

}  // namespace meja::susun
