// Gaple's rules of the tiles: the chain that the players lay, what fits where, how a game ends and
// what the card counter counts. The room (GapleRoom.h) plays by them.
#pragma once

#include <array>
#include <vector>

#include "standin/Tables/Dominoes.h"

namespace meja::standin {

// Where a tile goes. The first tile's place is neither end.
inline constexpr int kFirstPlace = 0;
inline constexpr int kHead = 1;
inline constexpr int kTail = 2;

struct GapleLay {
  int tile;
  int place;
  bool operator==(const GapleLay&) const = default;
};

// The tiles on the table, in the order that they were laid. The first tile opens the head with its
// low pips and the tail with its high pips; a tile laid at an end opens it with its other half.
class GapleChain {
 public:
  const std::vector<GapleLay>& lays() const { return lays_; }
  bool empty() const { return lays_.empty(); }
  int head() const { return head_; }
  int tail() const { return tail_; }

  // The places where the tile may go: the first place on an empty chain, else the ends it fits.
  std::vector<int> PlacesFor(int tile) const;
  bool Fits(int tile) const { return !PlacesFor(tile).empty(); }
  // False, and nothing laid, when the tile does not fit there. On an empty chain any place lays the
  // first tile.
  bool Lay(int tile, int place);

 private:
  std::vector<GapleLay> lays_;
  int head_ = -1;
  int tail_ = -1;
};

// The tiles of the hand that may be laid now, in the hand's order.
std::vector<int> PlayableTiles(const GapleChain& chain, const std::vector<int>& hand);

// How a game ends, by the tile that emptied a hand, or when nobody can lay.
enum GapleEnd { kSingleEnd = 1, kDoubleEnd, kTripleEnd, kQuartetEnd, kDeadEnd };

// The end that this last tile makes, on the chain as it lay before it: a double that fits both ends
// is a quartet, another tile that fits both a triple, a double a double, anything else a single.
int EndOf(const GapleChain& before, int lastTile);
// What each loser pays the winner, in antes.
constexpr int EndMultiple(int end) { return end >= kSingleEnd && end <= kQuartetEnd ? end : 1; }

int HandPips(const std::vector<int>& hand);

// By pips 0 to 6: how many tiles with them are neither in the hand nor on the chain.
std::array<int, kMostPips + 1> UnseenPips(const GapleChain& chain, const std::vector<int>& hand);

}  // namespace meja::standin
