// The card layer of the Samgong table: a hand for every position of the ring and one for the house
// seat, the heap that the deal comes from, the deal of each card push one card at a time, and the
// hands opened and labelled at the game's end.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "GameBase/TableControl.h"
#include "GameSamgong/PokerHand.h"

namespace meja {
class RingSeats;
}

namespace meja::samgong {

class DealPokerPushMsg;
class GameOverPushMsg;

// What one entry of a card push brings one hand.
struct DealEntry {
  int64_t playerId = 0;
  int seatId = -1;
  std::vector<int> newCards;  // In the order dealt.
  int handSize = 0;           // Of the whole hand after the push.
};

std::vector<DealEntry> ReadDeal(const DealPokerPushMsg& push);
// The seats of the result's rows, house seat included, in the push's order. A row that names no
// player is left out.
std::vector<int> ReadResultSeats(const GameOverPushMsg& push);

class PokerControl final : public TableControl {
 public:
  // Between one card and the next.
  static constexpr double kDealGap = 0.1;
  // From the card that completes the player's own hand to its type.
  static constexpr double kTypeShowDelay = 0.5;

  // The layer holds "PokerHeap" and "PokerMark", whose children are the hands of the ring's
  // positions in their order and, last, the house hand. The house hand shows `house` at once.
  PokerControl(TableCtrl& table, Node layer, const HandSeat& house, int houseSeatId,
               HandEffects effects);

  // Gives each position of the ring its hand. The seats are built after the hands.
  void BindSeats(RingSeats& seats);

  // The hand of a ring position, or of the house seat by its id.
  PokerHand& GetHandPoker(int index) const;
  // The hand that shows a seat now, the house seat's included; null for a seat that is not there.
  PokerHand* HandOfSeat(int seatId) const;
  int PositionCount() const { return static_cast<int>(hands_.size()); }
  Vec2 GetHeapPosition() const { return heap_.Position(); }
  bool IsDealing() const { return !deal_.IsEmpty(); }

  // A card push. One that comes during a deal waits for it; none is dealt while the player's own
  // seat travels along the ring, whose end lays every hand out from the seats.
  void DealHandCards(std::vector<DealEntry> entries);
  // The showdown: a result of one row opens nothing.
  void OpenHandCard(const std::vector<int>& seatIds);
  void PlayPokerTypeAnim(const std::vector<int>& seatIds);
  // Stops the deal and the shows of the own type, forgets the waiting pushes and empties every
  // hand.
  void Recycle();

 private:
  void OnClose() override;
  bool IsTurning() const;
  Task DealWaiting();
  Task Deal(std::vector<DealEntry> entries);
  void DealEntryCard(const DealEntry& entry, int j, int n);

  const Node heap_;
  const int houseSeatId_;
  const HandEffects effects_;
  std::vector<std::unique_ptr<PokerHand>> hands_;  // By position.
  std::unique_ptr<PokerHand> house_;
  RingSeats* seats_ = nullptr;
  std::deque<std::vector<DealEntry>> waiting_;
  Scope deal_{scope()};
  Scope typeShow_{scope()};
};

}  // namespace meja::samgong
