// The sit-and-go matches that the stand-in offers, and the results of those that were played.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Common/GameType.h"

namespace meja::standin {

struct Prize {
  int64_t gold = 0;
  int points = 0;
};

struct MatchKind {
  // Nothing for a place below the prizes; the last place costs points.
  Prize PrizeFor(int rank) const;

  GameType game = GameType::Game99Sng;
  int level = 1;  // From 1.
  int players = 0;
  int64_t fee = 0;
  std::vector<Prize> prizes;  // By place. Their gold is all the fees.
  int64_t chips = 0;          // Each player's at the start.
  int64_t firstStake = 0;
  int riseSeconds = 0;  // The stake doubles this often.
};

// By rising fee; empty for a game that has no matches. Hold'em seats nine unless told otherwise.
std::vector<MatchKind> MatchList(GameType game, std::optional<int> holdemSeats = {});

struct MatchPlace {
  int playerId = 0;
  int rank = 0;
  Prize prize;
};

struct MatchResult {
  int id = 0;  // Its room's.
  MatchKind kind;
  int64_t startedAt = 0;  // Unix seconds.
  int64_t endedAt = 0;
  std::vector<MatchPlace> places;  // The winner first.
};

// `server.State<MatchResults>()`. A match that its player leaves ends there, ranked by the chips.
struct MatchResults {
  std::vector<MatchResult> finished;  // The oldest first.
};

}  // namespace meja::standin
