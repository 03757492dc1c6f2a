// A seat of a betting table, and the choices of its turn.
#pragma once

#include <cstdint>
#include <vector>

namespace meja::standin {

struct Account;

// Each game has its own numbers for these.
enum class SeatState {
  Ready,
  Waiting,
  Choosing,
  Checked,
  Called,
  Raised,
  AllIn,
  Folded,
  Arranging,
  Arranged,
  Out
};

struct Seat {
  bool WasDealt() const { return !cards.empty(); }
  bool InHand() const { return WasDealt() && state != SeatState::Folded; }
  bool CanBet() const { return InHand() && chips > 0; }
  bool HasWon() const { return InHand() && won >= staked; }

  int id = 0;
  Account* who = nullptr;
  SeatState state = SeatState::Ready;
  int64_t chips = 0;
  bool autoBuy = false;
  int missedTurns = 0;   // In a row.
  bool managed = false;  // The server plays for the player.
  int rank = 0;          // The final place in a match; 0 while still in it.

  std::vector<int> cards;  // All of this hand's, also one that is yet to be handed out.
  int64_t staked = 0;      // In this hand.
  int64_t bet = 0;         // In this betting round.
  bool acted = false;      // In this betting round.
  int64_t won = 0;
};

// Amounts are what the choice puts in, the call included.
struct Offer {
  bool CanRaise() const { return mostRaise > call; }
  bool CallTakesAll() const { return call > 0 && call == chips; }

  int64_t chips = 0;
  int64_t call = 0;
  int64_t leastRaise = 0;
  int64_t mostRaise = 0;  // No more than an opponent can match.
  int64_t pot = 0;
};

struct Move {
  enum Kind { Fold, Call, Raise, AllIn };  // A call of nothing is a check.

  Kind kind = Call;
  int64_t amount = 0;  // Of a raise; it is brought within what is offered.
};

}  // namespace meja::standin
