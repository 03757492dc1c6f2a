/*
 * Deals, syncs, opens and clears the cards on the table. A deal is a timed task: it draws cards at
 * the heap, starts their moves and then waits for fixed times, not for the moves themselves. Hole
 * cards run in dealingHands_, where a new deal replaces the old one, and the streets in
 * dealingBoard_, where they may overlap. Reset sets isHandOver_ and Recycle clears it, so Recycle
 * has to come before the next hand or the player's hand is not named again.
 */
#include "GamePoker/PokerControl.h"

#include <algorithm>

#include "Common/EventMessage.h"
#include "GameBase/Seats/RingSeats.h"
#include "GamePoker/TableLook.h"
#include "Http/Data/GameConfig.h"
#include "Net/Proto/RoomServerPoker.pb.h"

namespace meja::poker {
namespace {

constexpr int kFlopCards = 3;
constexpr int kTurnIndex = 3;
constexpr int kRiverIndex = 4;
constexpr int kBoardCards = 5;

constexpr double kCardScale = 1.075;
constexpr double kDrawnScale = 0.25;
constexpr double kSpreadAlpha = 0.6;

constexpr double kHoleCardGap = 0.2;
constexpr double kFlopGap = 0.1;
constexpr double kGatherSeconds = 0.25;
constexpr double kFlipSeconds = 0.5;
constexpr double kSpreadSeconds = 0.2;
constexpr double kSingleCardSeconds = 0.9;

// Centred on the third card: index 0 lies at x = -170, index 2 at 0 and index 4 at 170.
CardPlace BoardPlace(int index) {
  constexpr double kSpacing = 85;
  constexpr double kScale = 0.9;
  return {{kSpacing * (index - kBoardCards / 2), 0}, kScale};
}

}  // namespace

PokerControl::PokerControl(TableCtrl& table, Node layer, RingSeats& seats,
                           const DealerControl& dealer)
    : TableControl(table), seats_(seats), heap_(layer.Child("PokerHeap")) {
  CardStyle style{.back = SkinOf(Config()).cardBack, .scale = kCardScale};
  // The ring has not turned yet, so each seat stands at the position of its id.
  for (int position = 0; position < seats.SeatCount(); ++position) {
    const int place = seats.GetPlayerSeat(position)->position().place;
    const Node marker = layer.Child(Format("PokerMark/Poker_%d", place));
    // A deque does not move its elements when it grows at the end, so references to the earlier
    // hands stay valid.
    seats.SetHand(position, hands_.emplace_back(*this, marker, style, dealer));
  }
  // Changed once the hands are built, so it reaches the board's cards alone.
  style.depthRule = DepthRule::FirstOnTop;
  for (int index = 0; index < kBoardCards; ++index) {
    board_.emplace_back(*this, layer.Child("PokerPublic"), style).SetDepth(index);
  }
  // The seats have just drawn all their cards at rest.
  Bus().Listen(scope(), EventMessage::Seat_MoveEnd, [this] { dealingHands_.Clear(); });
}

void PokerControl::DealHandCards(int bankerId) { dealingHands_.Restart(DealHoleCards(bankerId)); }

Task PokerControl::DealHoleCards(int bankerId) {
  const std::vector<RingSeat*> order = seats_.InDealingOrder(bankerId);
  // Everyone's first card goes out before anyone's second. Three seats with cards take six gaps of
  // 0.2 s, 1.2 s in all.
  for (int index = 0; index < kHoleCards; ++index) {
    for (const RingSeat* seat : order) {
      // Tested again in each round, because a seat may lose its cards or start to move during the
      // waits. A skipped seat costs no gap.
      if (seat->cards().pokerValue.empty() || seat->isMoving()) continue;
      hands_[seat->moveId()].DealCard(index, heap_.Position());
      co_await Seconds(kHoleCardGap);
    }
  }
}

// The streets of an all-in may come faster than they are shown, so none replaces the one before.
void PokerControl::DealPublicCards(int street, std::vector<int> codes) {
  // The codes are moved into the task, which outlives this call. Any other street deals nothing.
  switch (street) {
    case DEALPOKER_PROCESSS_FLOP:
      return dealingBoard_.Run(DealFlop(std::move(codes)));
    case DEALPOKER_PROCESSS_TURN:
      return dealingBoard_.Run(DealSingle(kTurnIndex, std::move(codes)));
    case DEALPOKER_PROCESSS_RIVER:
      return dealingBoard_.Run(DealSingle(kRiverIndex, std::move(codes)));
  }
}

// `index` is the slot on the board and `which` the place in the message: the river fills slot 4
// from code 0.
bool PokerControl::DrawPublicCard(int index, std::span<const int> codes, int which) {
  if (which >= std::ssize(codes) || !DecodeCard(codes[which])) {
    logError("Deal a error card in func DealPublicPokerCard");
    return false;
  }
  board_[index].Draw(codes[which], heap_.Position(), kDrawnScale);
  return true;
}

// The cards leave at 0, 0.1 and 0.2 s and gather at the first place, turn together at 0.45 s,
// spread at 0.95 s, and the hand is named at 1.15 s. A bad code drops its own card, not the rest
// of the flop.
Task PokerControl::DealFlop(std::vector<int> codes) {
  for (int index = 0; index < kFlopCards; ++index) {
    if (index > 0) co_await Seconds(kFlopGap);
    if (DrawPublicCard(index, codes, index))
      board_[index].TransformTo(BoardPlace(0), kGatherSeconds);
  }
  co_await Seconds(kGatherSeconds);
  for (int index = 0; index < kFlopCards; ++index) {
    board_[index].motion().Run(board_[index].FlipCardView());
  }
  co_await Seconds(kFlipSeconds);
  // The first card already lies at its place, so the spread begins with the second.
  for (int index = 1; index < kFlopCards; ++index) {
    if (!board_[index].IsKnown()) continue;
    board_[index].sprite().SetAlpha(kSpreadAlpha);
    board_[index].TransformTo(BoardPlace(index), kSpreadSeconds);
  }
  co_await Seconds(kSpreadSeconds);
  ShowSelfPokerType();
}

Task PokerControl::DealSingle(int index, std::vector<int> codes) {
  PlayingCard& card = board_[index];
  if (DrawPublicCard(index, codes, 0)) card.motion().Run(LandAndFlip(&card, BoardPlace(index)));
  // Covers the 0.4 s that LandAndFlip takes to land and 0.5 s for the turn, so the hand is not
  // named before the card can be read.
  co_await Seconds(kSingleCardSeconds);
  ShowSelfPokerType();
}

void PokerControl::SyncPublicCards(std::span<const int> codes) {
  // Codes past the fifth are ignored, and slots past the last code stay as they are; it is Recycle
  // that empties them.
  for (int index = 0; index < std::min<int>(codes.size(), kBoardCards); ++index) {
    board_[index].SyncPokerCard(codes[index], BoardPlace(index));
  }
  if (!codes.empty()) ShowSelfPokerType();
}

void PokerControl::ShowSelfPokerType() const {
  // Reset does not stop a street that is still being dealt, and without this test its last step
  // would bring the label back.
  if (!isHandOver_) hands_.front().ShowSelfPokerType();
}

void PokerControl::Reset() {
  isHandOver_ = true;
  hands_.front().Reset();
}

void PokerControl::OpenHandCard(const RingSeat& seat) {
  // Or a deal that still runs would cover the shown cards.
  dealingHands_.Clear();
  if (!seat.isMoving()) hands_[seat.moveId()].OpenHandCard();
}

void PokerControl::ShowBestCards(const RingSeat& seat, std::span<const int> best) {
  const auto coverUnlessBest = [best](const PlayingCard& card) {
    card.SetMaskActive(!card.IsKnown() || std::ranges::count(best, card.code()) == 0);
  };
  for (PokerHand& hand : hands_) {
    for (const PlayingCard& card : hand.pokers()) card.SetMaskActive(true);
  }
  // Has to follow the loop that covers every hand, as it lifts the cover from this seat's matching
  // cards. Starting from full cover also undoes what was shown for the winner before.
  std::ranges::for_each(hands_[seat.moveId()].pokers(), coverUnlessBest);
  std::ranges::for_each(board_, coverUnlessBest);
}

void PokerControl::Recycle() {
  isHandOver_ = false;
  // Both deals stop before the cards are taken back, or a running one would go on drawing on the
  // cleared table.
  dealingHands_.Clear();
  dealingBoard_.Clear();
  for (PokerHand& hand : hands_) hand.Release();
  for (PlayingCard& card : board_) card.Recycle();
  seats_.ClearPokerData();
}

}  // namespace meja::poker
