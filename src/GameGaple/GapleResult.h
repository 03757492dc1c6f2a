// A finished game of the domino table as its result view shows it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Net/Proto/RoomServerGaple.pb.h"

namespace meja::gaple {

struct GapleResultPlayer {
  int64_t playerId = 0;
  int seatId = -1;
  std::string publicInfo = {};  // JSON.
  int64_t change = 0;           // This game's money change.
  std::vector<int> tiles = {};  // Left in the hand; unchecked codes.
  int points = 0;               // Their pips.
};

struct GapleResult {
  static GapleResult From(const GameOverPushMsg& result);

  std::optional<int> overType;  // 1 single to 5 dead end; unchecked.
  std::optional<int> multiple;
  std::vector<GapleResultPlayer> players;
};

}  // namespace meja::gaple
