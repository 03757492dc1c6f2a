// The tiles of the whole table: a hand for each position, and the deal.
#pragma once

#include <deque>

#include "Game99/PokerHand.h"

namespace meja {
class RingSeats;
}

namespace meja::game99 {

class DealPokerPushMsg;

class PokerControl : public TableControl {
 public:
  PokerControl(TableCtrl& table, Node layer, RingSeats& seats, const DealerControl& dealer);

  // The hand at the bottom, which is the player's own while the player is seated.
  PokerHand& ownHand() const { return *hands_.front(); }

  // Deals these seats the tiles that their records hold, beginning after the banker.
  void DealHandCards(const std::vector<int>& seatIds, int bankerId);
  void DealLastCards(const DealPokerPushMsg& push, int bankerId);
  // Ends the deal and the pairing by taps, and leaves the tiles as they lie.
  void Stop();
  // Takes every tile off the table and from the seats, so that no turn of the ring lays it out
  // again.
  void Release();

 private:
  struct Tile {
    RingSeat* seat;
    int code;
    int place;
    std::vector<int> order = {};
  };

  std::vector<RingSeat*> InDealingOrder(const std::vector<int>& seatIds, int bankerId) const;
  void Deal(Tile tile);
  Task DealWaitingTiles();

  RingSeats& seats_;
  const Node heap_;
  std::vector<std::unique_ptr<PokerHand>> hands_;  // By position.
  std::deque<Tile> undealt_;
  Scope dealing_{scope()};
};

}  // namespace meja::game99
