// How a test arranges the betting tables: `server.State<TableScript>()`. Seating is read when a
// table opens, the rest whenever it is needed.
//
//   script.Calm({1, 4});
//   script.hands.push_back({.cards = {{0, Cards("Ah As")}}, .board = Cards("Ad 7c 2s")});
//   script.moves[4] = {{Move::Raise, 20'000}, {Move::Fold}};
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "standin/Tables/Seat.h"

namespace meja::standin {

// What is left open comes from the shuffled rest of the deck.
struct StackedHand {
  std::map<int, std::vector<int>> cards;  // By seat: Tile(…) or Cards(…), in the order dealt.
  std::vector<int> board;
  std::optional<int> button;
};

struct TableScript {
  // The player on seat 0, and bots on these seats who keep quiet and check or call after a second.
  void Calm(std::vector<int> seats) {
    playerSeat = 0;
    botSeats = std::move(seats);
    botMove = Move{Move::Call};
    thinkSeconds = 1;
    chatter = false;
  }

  std::optional<int> holdemSeats;  // 6 or 9; else by the level, and 9 in a match.
  bool autoSit = true;             // False: the player arrives at a ring table as a spectator.
  std::optional<int> playerSeat;
  std::optional<std::vector<int>> botSeats;  // Of a ring table; a match fills every seat.
  std::map<int, int64_t> chips;              // By seat: what is carried in on arrival.

  bool dealing = true;  // No hand starts while this is false.
  std::deque<StackedHand> hands;
  std::map<int, std::deque<Move>> moves;  // By seat: a bot's next moves.
  std::optional<Move> botMove;            // What bots do after those; else they play their cards.
  std::optional<double> thinkSeconds;
  bool chatter = true;

  int turnSeconds = 15;
  double restSeconds = 0;  // Added to the pause between a hand's result and the next deal.
  int missedTurnsToKick = 3;
  double gatherSeconds = 14;  // Long enough for the matching dialog to offer withdrawal.
};

}  // namespace meja::standin
