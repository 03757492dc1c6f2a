// The card layer of the card-compare table: the heap in the middle with its count, the five hands
// in front of the seats and the throw pile. The deal of a new game, single draws and throws run as
// tasks; a reset or a close stops every one of them, not only the latest.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "Game4A/PokerHand.h"
#include "GameBase/TableControl.h"

namespace meja {
class SeatControl;
}

namespace meja::game4a {

class DealPokerPushMsg;
class UserThrowPokerPushMsg;

class PokerControl final : public TableControl {
 public:
  static constexpr int kDeckSize = 52;
  static constexpr int kDealPasses = 5;
  static constexpr double kDealGap = 0.2;
  static constexpr double kPointAfterDeal = 0.5;
  static constexpr double kRecycleGap = 0.2;

  // The layer holds "PokerHeap" with its count "LbLast", and "PokerMark" with the hands' marks
  // "Poker_0" to "Poker_4", each with its anchor "PokerPointer".
  PokerControl(TableCtrl& table, Node layer);

  // The seats are built after the hands, which they bind.
  void BindSeats(SeatControl& seats) { seats_ = &seats; }

  PokerHand& GetHandPoker(int place) const { return *hands_.at(static_cast<size_t>(place)); }
  // By server seat id, through the seats; null for none.
  PokerHand* HandOfSeat(int seatId) const;
  PokerHand* SelfHand() const;
  Vec2 GetHeapPosition() const { return heapPosition_; }
  int heapCount() const { return heapCount_; }
  int pileStartSeat() const { return pileStart_; }
  int PileCount() const { return static_cast<int>(pile_.size()); }
  const PlayingCard& PileCard(int i) const { return *pile_.at(static_cast<size_t>(i)); }
  int RecyclingCount() const { return static_cast<int>(recycling_.size()); }
  bool IsDealing() const { return !deal_.IsEmpty(); }

  void SetPokerCount(int count);
  // Five passes from the banker's seat (-1 starts at seat 4), one card every 0.2 s to each seat
  // whose hand shows fewer cards than it has codes.
  void DealHandCards(int bankerSeatId);
  void DealSingleCards(const DealPokerPushMsg& push);
  void ThrowHandCards(const UserThrowPokerPushMsg& push);
  // The throw pile goes back to the heap, one card every 0.2 s.
  void Recycle();
  void StopDealcard() { deal_.Clear(); }
  void OpenSelfHandCard();
  // Every listed server seat but the own opens its hand; a seat with no hand is skipped.
  void OpenAllHandCard(std::span<const int> seatIds);
  // Every playing hand drawn at once, as a table sync finds it; the seats do it for theirs.
  void SyncHandCards();
  // Hands, pile and tasks cleared; nothing once the table view has gone.
  void Release();

  // For the hands: the shared depth counter, raised by 2 for each card brought to the front.
  void BringToFront(const PlayingCard& card);
  // A thrown card leaves its hand's mark for the table, so that it lies over every card thrown
  // before it, whoever threw that, and over the hands.
  void LayOnPile(const PlayingCard& card);

 private:
  void OnClose() override;
  void Clear();
  void StartRecycle(std::vector<std::unique_ptr<PlayingCard>> cards);
  Task Deal(int bankerSeatId);
  Task AfterDraw(int seatId);
  Task RecycleCards(std::vector<PlayingCard*> cards);

  const Node layer_;
  const Node heap_;
  const Node heapLabel_;
  const Vec2 heapPosition_;
  const Node marks_;  // The five hands' marks, and the thrown cards over them.
  std::array<std::unique_ptr<PokerHand>, kHandCount> hands_;
  SeatControl* seats_ = nullptr;
  int heapCount_ = kDeckSize;
  int depth_ = 5;
  std::vector<std::unique_ptr<PlayingCard>> pile_;
  std::vector<std::unique_ptr<PlayingCard>> recycling_;
  int pileStart_ = kNoSeat;
  // Every deal and draw task, and every recycle task, runs in these until it ends.
  Scope deal_{scope()};
  Scope recycle_{scope()};
};

}  // namespace meja::game4a
