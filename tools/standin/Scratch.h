// The scratch cards, `server.State<Scratch>()`: a scratch for every few hands won today (and one
// free one a day), the prize that lies under the card, a video for a second prize after each
// scratch, the five coloured pieces and their big prize, and pieces given between friends.
#pragma once

#include <array>
#include <deque>
#include <map>
#include <vector>

#include "Host/Runtime/Random.h"
#include "standin/Core/Server.h"

namespace meja::standin {

struct Scratch {
  static constexpr int kColours = 5;
  static constexpr int64_t kWinsForAScratch = 3;
  static constexpr int kScratchesADay = 5;
  static constexpr int kSendsAFriend = 2;  // Pieces a day to any one friend.
  static constexpr int64_t kBigPrize = 2'000'000;

  struct Standing {
    int64_t day = -1;
    int taken = 0;  // Scratches today.
    std::array<int64_t, kColours> pieces{};
    int nextPrize = -1;              // The prize under the card: an index of the prize table.
    bool videoWaits = false;         // A scratch has been taken and its video not yet paid.
    std::map<int, int> sentToday;    // By friend id.
    std::vector<Json> prizeRecords;  // Newest first.
    std::vector<Json> pieceRecords;
    bool hasUnseenPieces = false;  // Pieces received since the player last read the piece record.
    std::vector<int> asked;        // Whom the player last asked for a piece.
    bool isWelcomed = false;       // A bot has given the first piece.
  };

  std::map<int, Standing> byPlayer;
  // The reward codes that the next prizes take, in order, before chance decides again.
  std::deque<int> scriptedPrizes;
  // Its own, so that the cards leave the deals of the tables as they were.
  Random random{0x5c7a7c4};
};

}  // namespace meja::standin
