// The cards of the card-compare table: the heap with its count, the five hands, the deal, the
// single draws, the throw pile and the opening of the hands at the end of a game.
#pragma once

#include <array>
#include <memory>
#include <span>

#include "Game4A/PokerHand.h"
#include "GameBase/TableControl.h"
#include "Net/Proto/RoomServer4A.pb.h"

namespace meja {
class SeatControl;
}  // namespace meja

namespace meja::game4a {

class PokerControl : public TableControl {
 public:
  static constexpr int kMaxHands = 5;

  PokerControl(TableCtrl& table, Node layer);

  void BindSeats(SeatControl& seats) { seats_ = &seats; }
  // The hand at a screen place, 0 the player's own.
  PokerHand& GetHandPoker(int place) { return *hands_.at(place); }
  // The heap shows this many cards left.
  void SetPokerCount(int count);
  // The deal of a new game, from the banker's seat on, to the hands that the seats loaded.
  void DealHandCards(int bankerSeatId);
  void DealSingleCards(const DealPokerPushMsg& push);
  void ThrowHandCards(const UserThrowPokerPushMsg& push);
  // The throw pile goes back to the heap.
  void Recycle();
  void StopDealcard();
  void OpenSelfHandCard();
  // The hands of these server seats but the player's own.
  void OpenAllHandCard(std::span<const int> seatIds);
  // Hands and throw pile empty.
  void Release();

 private:
  Node layer_;
  SeatControl* seats_ = nullptr;
  std::array<std::unique_ptr<PokerHand>, kMaxHands> hands_;
};

}  // namespace meja::game4a
