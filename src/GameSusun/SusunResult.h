// The end of a Susun game as the push tells it: each player's hand with its rows and their scores,
// his shots, the all-shot and his special hand, for the hands to take, and his change of money,
// for the chips.
#pragma once

#include <optional>
#include <vector>

#include "GameBase/Chips/ChipsControl.h"
#include "GameSusun/SusunHand.h"
#include "Net/Proto/RoomServerSusun.pb.h"

namespace meja::susun {

// No list is longer than the table has seats, so no show can be made to run on.
inline constexpr std::size_t kMostScoreEntries = 4;

struct ResultPlayer {
  int64_t playerId = 0;
  int seatId = -1;
  int64_t change = 0;                 // Won or lost in the game; 0 when absent.
  std::optional<int64_t> money = {};  // After the game.
  // What the push says of the hand, for the hand to take; what it leaves out stays as it was.
  std::optional<HandData> hand = {};
  std::optional<SettleLists> lists = {};
};

struct SusunResult {
  static SusunResult From(const GameOverPushMsg& result);

  int calcuProcess = 0;  // The step at which the show begins; unchecked.
  std::vector<ResultPlayer> players;

  // The player at a server seat, if the push lists one.
  const ResultPlayer* AtSeat(int seatId) const;
  // For the chips, in the push's order.
  std::vector<SeatChange> Changes() const;
};

}  // namespace meja::susun
