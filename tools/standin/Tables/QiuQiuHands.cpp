/*
 * Ranks QiuQiu hands of four tiles and finds their best pairing. The order of the tiles is the
 * pairing: the first two are one pair, the last two the other.
 */
#include "standin/Tables/QiuQiuHands.h"

#include <algorithm>

namespace meja::standin {
namespace {

constexpr int kTopPoints = 9;
constexpr int kSmallAtMost = 9;
constexpr int kBigAtLeast = 39;
constexpr int kPairings = 3;
constexpr int kDigit = 1024;  // Above every value that goes into a strength.

// A twin beats any other tile; then more pips win, then the higher half.
int TileRank(int tile) { return (IsTwin(tile) ? 256 : 0) + Pips(tile) * 8 + HighPips(tile); }

}  // namespace

std::vector<int> AllTiles() {
  std::vector<int> tiles;
  for (int low = 0; low <= kMostPips; ++low) {
    for (int high = low; high <= kMostPips; ++high) tiles.push_back(Tile(low, high));
  }
  return tiles;
}

int PairPoints(int tile, int other) { return (Pips(tile) + Pips(other)) % 10; }

QiuQiuHand RankTiles(const std::vector<int>& tiles) {
  const int first = PairPoints(tiles[0], tiles[1]);
  const int second = PairPoints(tiles[2], tiles[3]);
  const int lesser = std::min(first, second);
  int pips = 0;
  for (const int tile : tiles) pips += Pips(tile);

  // The checks run from the lowest type to the highest, so the last that fits wins.
  int type = std::max(first, second);
  if (lesser == kTopPoints) type = kQiuQiu;
  if (pips >= kBigAtLeast) type = kBigCards;
  if (pips <= kSmallAtMost) type = kSmallCards;
  if (std::ranges::all_of(tiles, IsTwin)) type = kTwinCards;
  if (std::ranges::count(tiles, kMostPips, Pips) == std::ssize(tiles)) type = kSixDevils;

  const int runnerUp = type < kQiuQiu ? lesser : 0;
  const int bestTile = TileRank(std::ranges::max(tiles, {}, TileRank));
  // Pairs of 7 and 4 points give (7 * 1024 + 4) * 1024 plus the best tile, so a later part can't
  // outweigh an earlier one.
  return {type, (type * kDigit + runnerUp) * kDigit + bestTile};
}

std::vector<int> NextPairing(std::vector<int> tiles) {
  // The first tile stays and the others move round: a b c d becomes a c d b, then a d b c, then a
  // b c d again.
  std::rotate(tiles.begin() + 1, tiles.begin() + 2, tiles.end());
  return tiles;
}

std::vector<int> BestPairing(std::vector<int> tiles) {
  std::vector<int> best = tiles;
  for (int i = 1; i < kPairings; ++i) {
    tiles = NextPairing(tiles);
    if (RankTiles(tiles).strength > RankTiles(best).strength) best = tiles;
  }
  // Swapping the pairs leaves the strength as it is.
  if (PairPoints(best[0], best[1]) < PairPoints(best[2], best[3])) {
    std::rotate(best.begin(), best.begin() + 2, best.end());
  }
  return best;
}

}  // namespace meja::standin
