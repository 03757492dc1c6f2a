// QiuQiu's tiles, and the order of its hands.
#pragma once

#include <cstdint>
#include <vector>

#include "standin/Tables/Dominoes.h"

namespace meja::standin {

// The `poker_type` of a hand. Below these, it is the points of the better pair.
enum QiuQiuType { kThreeTiles = 10, kQiuQiu, kBigCards, kSmallCards, kTwinCards, kSixDevils };

struct QiuQiuHand {
  int type = 0;
  // The stronger hand wins: by type, then by the lesser pair, then by the best tile.
  int64_t strength = 0;
};

int PairPoints(int tile, int other);
// Four tiles, paired as they lie.
QiuQiuHand RankTiles(const std::vector<int>& tiles);
// Three steps go through every pairing.
std::vector<int> NextPairing(std::vector<int> tiles);
// The strongest pairing, with its better pair first.
std::vector<int> BestPairing(std::vector<int> tiles);

}  // namespace meja::standin
