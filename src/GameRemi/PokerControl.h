// The card area of the Remi table: the draw pile with the count of cards left, the discard pile
// with its top card, the shuffle before the deal, and the four hands. It passes each card event of
// the server to the right hand, turns a tap on a pile into a draw on the player's own turn, and
// opens the hands when a hand of play ends.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Controller/TouchDelay.h"
#include "GameRemi/PokerHand.h"

namespace meja::remi {

enum class Pile { None = 0, Draw = 1, Discard = 2 };

// A draw, as the table reads it from the push.
struct DrawnCard {
  int seatId = -1;
  Pile pile = Pile::None;
  int leftCard = 0;  // Cards left in the draw pile.
  int oneCard = kHiddenCard;
  std::optional<HandData> hand;  // The drawer's hand after the draw.
};

struct ThrownCard {
  int seatId = -1;
  int code = kHiddenCard;
  std::optional<HandData> hand;  // The thrower's hand after the discard.
};

enum class OverType { None = 0, Win = 1, Finish = 2 };

// The end of a hand: every seat's open hand.
struct OpenHands {
  OverType overType = OverType::None;
  int winSeat = -1;
  std::vector<std::pair<int, HandData>> hands;  // Server seat, open hand.
};

// What the card area asks of the rest of the table.
struct PokerHooks {
  // The screen place of a server seat, if the seat is on the table.
  std::function<std::optional<int>(int seatId)> placeOf;
  std::function<void(Pile pile)> sendDraw;
  // The first tap on a pile ends the first-play hint.
  std::function<void()> pileTapped;
  // A discard that has been covered counts as seen.
  std::function<void(int code)> markDiscarded;
  std::function<void(int place)> playWinEffect;
  std::function<void()> closeWinEffect;
  // A seat's hand is open: its score may show.
  std::function<void(int place)> handOpened;
};

class PokerControl final : public TableControl, public CardTable, private TouchDelay {
 public:
  static constexpr int kMaxHands = kHandPlaces;

  PokerControl(TableCtrl& table, Node layer, PokerHooks hooks);

  PokerHand& GetHandPoker(int place) { return *hands_[place]; }
  // The hand of a server seat, if the seat has a screen place.
  PokerHand* HandOfSeat(int seatId);
  PokerCard* curDiscard() const { return curDiscard_.get(); }
  PokerCard* coveredDiscard() const { return coveredDiscard_.get(); }
  bool IsDealing() const { return dealing_; }

  void SetPokerCount(int count);
  void PlayShuffleAnim(std::function<void()> ended);
  void StopShuffleAnim();
  void SetPokerHeapBtnActive(bool active);
  void ResetPokerHeapBtn();
  // The piles take taps only while the turn to draw is the player's own.
  void RoundToGettingCard(int seatId);
  // Every hand lays out the cards that its seat was dealt.
  void DealHandCards();
  void DealSingleCard(DrawnCard drawn);
  void ThrowHandCards(ThrownCard thrown);
  // The server's new order of the player's own hand, after a sort.
  void UpdatePokers(HandData hand);
  // The top of the discard pile as a table sync finds it; none leaves the pile empty.
  void SyncDiscard(std::optional<int> code);
  Task OpenHandCard(OpenHands over);

  // CardTable
  TableControl& owner() override { return *this; }
  Vec2 GetHeapPosition() const override { return heapPosition_; }
  Node GetDiscardHeap() const override { return discard_; }
  void DiscardLanded(const PokerCard& card) override;
  // Marks the covered card as seen and gives it back to its pool.
  void ReleaseCoveredDiscard();
  int NextDepth() override { return depth_ += 2; }
  void ResetDepth() override { depth_ = kFirstDepth; }

  // Empties both piles and every hand; what waited for the deal is dropped.
  void Release();

 private:
  static constexpr int kFirstDepth = 5;

  void OnClose() override;
  void OnPokerHeapClick(Pile pile);
  // Runs now, or once the deal under way has ended.
  void AfterDeal(std::function<void()> step);
  void EndDeal();
  void PutOnDiscard(int code);

  PokerHooks hooks_;
  Node layer_;
  Node heap_;
  Node lbLast_;
  Node discard_;
  Node shuffle_;
  Vec2 heapPosition_;
  std::array<std::unique_ptr<PokerHand>, kMaxHands> hands_;
  std::unique_ptr<PokerCard> curDiscard_;
  std::unique_ptr<PokerCard> coveredDiscard_;
  int depth_ = kFirstDepth;
  bool dealing_ = false;
  std::deque<std::function<void()>> afterDeal_;
  Scope shuffling_{scope()};
  Scope dealt_{scope()};
};

}  // namespace meja::remi
