// A finished hand of Remi as the chips and the result view show it: each player's change of money,
// running score and revealed cards with their meld marks.
#pragma once

#include <optional>
#include <vector>

#include "GameBase/Chips/ChipsControl.h"
#include "Net/Proto/RoomServerRemi.pb.h"

namespace meja::remi {

struct RemiResultCard {
  int code = 0;  // Unchecked.
  int mark = 0;  // 0 in no meld, 1 or 2 the meld it belongs to; unchecked.
};

struct RemiResultPlayer {
  int64_t playerId = 0;
  int seatId = -1;
  int64_t change = 0;                 // Won or lost in this hand; 0 when absent.
  std::optional<int64_t> money = {};  // After the hand.
  int beforeScore = 0;
  int endScore = 0;
  std::vector<RemiResultCard> cards = {};  // In the server's order.
};

struct RemiResult {
  static RemiResult From(const GameOverPushMsg& result);

  int overType = 0;  // An EGAMEOVERTYPE; unchecked.
  int showTime = 0;  // Seconds that the result stays; never below 0.
  std::vector<RemiResultPlayer> players;

  // For the chips, in the record's order.
  std::vector<SeatChange> Changes() const;
};

}  // namespace meja::remi
