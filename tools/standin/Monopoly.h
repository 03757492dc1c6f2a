// The dice board of the lobby, `server.State<Monopoly>()`: each player's piece, the die that the
// next throw shows, the day's throws, the points and the stages claimed. Throws come three a day
// and one more for every few games won that day.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <set>

#include "standin/Core/Server.h"

namespace meja::standin {

struct Monopoly {
  // Its own dice, so that the tables deal as they would without the board.
  explicit Monopoly(Server& server) : random(server.options().seed) {}

  static constexpr int kFreeThrowsADay = 3;
  static constexpr int kWinsForAThrow = 3;
  static constexpr int kEarnedThrowsADay = 6;

  // A bonus for a video, offered by the cell that the last throw reached.
  struct AdOffer {
    bool isGold = true;
    int64_t amount = 0;
  };
  struct Standing {
    int lattice = 1;
    int dice = 0;  // 0 until the first answer draws one.
    int64_t day = -1;
    int thrownToday = 0;
    int64_t score = 0;
    std::set<int> claimedStages;
    std::optional<AdOffer> ad;
    std::deque<Json> records;  // The newest first.
  };

  std::map<int, Standing> byPlayer;
  // The dice that the next answers draw, before the random ones.
  std::deque<int> nextDice;
  Random random;
};

}  // namespace meja::standin
