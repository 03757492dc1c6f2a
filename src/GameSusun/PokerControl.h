// The card layer of the Susun table: the heap that the deal comes from, the four hands in front
// of the seats, the opponents' arranging shown as cards that trade places, and the big banner of
// a special hand. The comparison show opens the hands' rows.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "GameBase/TableControl.h"
#include "GameSusun/PokerHand.h"
#include "GameSusun/SusunResult.h"

namespace meja {
class SeatControl;
class SeatPlace;
}  // namespace meja

namespace meja::susun {

class SeatBanners;

// One seat at the start of the arranging, as the push names it.
struct ArrangingSeat {
  int seatId = -1;
  int specialType = 0;
};

// At most one entry a seat is read.
std::vector<ArrangingSeat> ReadArrangingSeats(const StartExchangPokerPushMsg& order);

class PokerControl final : public TableControl {
 public:
  static constexpr int kHandCount = 4;
  static constexpr int kCardCount = 13;
  // Between one card and the next for every seat: the deal takes 1.3 s.
  static constexpr double kDealGap = 0.1;
  // An opponent's next swap comes a whole number of seconds up to this after the last.
  static constexpr int kMostSwapWait = 2;
  static constexpr double kReshuffleAfter = 0.5;

  // The layer holds "Poker_0" to "Poker_3", the hands' anchors, the "PokerHeap" and the special
  // banner "SpecialEffect".
  PokerControl(TableCtrl& table, Node layer);

  // The seats and their banners are built after the hands, which the seats bind.
  void BindSeats(SeatControl& seats, SeatBanners& banners) {
    seats_ = &seats;
    banners_ = &banners;
  }

  PokerHand& GetHandPoker(int place) const { return *hands_.at(place); }
  // Where the hand of a screen place lays its cards out.
  Node Anchor(int place) const { return anchors_.at(place); }
  std::array<Node, kHandCount> Anchors() const { return anchors_; }
  // The hand of a server seat, if the seat has a screen place.
  PokerHand* HandOfSeat(int seatId) const;
  Vec2 GetHeapPosition() const { return heapPosition_; }
  bool IsDealing() const { return !deal_.IsEmpty(); }
  bool IsShuffling() const { return !shuffle_.IsEmpty(); }

  // The deal push: thirteen rounds over the seats in the push's order. The controller has given
  // the player's own hand its codes first.
  void DealHandCards(std::vector<int> seatIds);
  // The arranging begins; then the opponents' cards start trading places.
  void UpdateHandPokers(const std::vector<ArrangingSeat>& seats);
  // The table sync: every arranging seat arranges again, every finished one shows its rows.
  void SyncHandPokers();
  void OrderPokerFinish(int seatId);
  // The game over: every listed seat's hand takes what the push says of its cards and scores.
  void TakeResult(const SusunResult& result);
  void PlaySwapAnimat();
  // The big banner of a special hand, with its name.
  void PlaySpecialEffect(int specialType);

  // The deal and the shuffling stop where they stand.
  void StopAnimation();
  // Every hand empty and shown again, the heap and the banner hidden.
  void Recycle();

 private:
  void OnClose() override;
  bool IsArrangingOpponent(int place) const;
  Task Deal(std::vector<PokerHand*> hands);
  Task Shuffle();

  const Node layer_;
  const Node heap_;
  const Node special_;
  const Vec2 heapPosition_;
  std::array<Node, kHandCount> anchors_;
  std::array<std::unique_ptr<PokerHand>, kHandCount> hands_;
  SeatControl* seats_ = nullptr;
  SeatBanners* banners_ = nullptr;
  // The deal and the shuffling are stopped apart: a shuffle that starts lets a deal end.
  Scope deal_{scope()};
  Scope shuffle_{scope()};
};

}  // namespace meja::susun
