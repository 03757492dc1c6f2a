// The cards of the whole table: a hand for each position, the board, and the deal of both. The
// server evaluates the hands.
#pragma once

#include <deque>
#include <span>

#include "GamePoker/PokerHand.h"

namespace meja {
class RingSeats;
}

namespace meja::poker {

// The cards of a message's field.
template <class Field>
std::vector<int> ReadCodes(const Field& codes) {
  return {codes.begin(), codes.end()};
}

class PokerControl : public TableControl {
 public:
  PokerControl(TableCtrl& table, Node layer, RingSeats& seats, const DealerControl& dealer);

  // Deals the cards that the seats hold, beginning after the banker.
  void DealHandCards(int bankerId);
  // By an EDealPokerProcess.
  void DealPublicCards(int street, std::vector<int> codes);
  void SyncPublicCards(std::span<const int> codes);

  // At the end of a hand: the player's own is no longer named.
  void Reset();
  void OpenHandCard(const RingSeat& seat);
  // Covers every card but those of the seat's and the board's that have one of these codes.
  void ShowBestCards(const RingSeat& seat, std::span<const int> best);
  // Takes every card off the table and from the seats, so that no turn of the ring lays it out
  // again.
  void Recycle();

 private:
  Task DealHoleCards(int bankerId);
  Task DealFlop(std::vector<int> codes);
  Task DealSingle(int index, std::vector<int> codes);
  // False, with an error line, when there is no such code or it names no card.
  bool DrawPublicCard(int index, std::span<const int> codes, int which);
  void ShowSelfPokerType() const;

  RingSeats& seats_;
  const Node heap_;
  std::deque<PokerHand> hands_;  // By position.
  std::deque<PlayingCard> board_;
  bool isHandOver_ = false;
  Scope dealingHands_{scope()};
  Scope dealingBoard_{scope()};
};

}  // namespace meja::poker
