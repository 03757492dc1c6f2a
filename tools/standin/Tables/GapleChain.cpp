/*
 * Keeps the two open ends of the chain up to date as tiles are laid, and derives from them which
 * tiles fit, which end a last tile makes and which pips are still unseen.
 */
#include "standin/Tables/GapleChain.h"

#include <algorithm>

namespace meja::standin {

std::vector<int> GapleChain::PlacesFor(int tile) const {
  if (empty()) return {kFirstPlace};
  std::vector<int> places;
  if (HasPips(tile, head_)) places.push_back(kHead);
  if (HasPips(tile, tail_)) places.push_back(kTail);
  return places;
}

bool GapleChain::Lay(int tile, int place) {
  const int low = LowPips(tile);
  const int high = HighPips(tile);
  // A double has the same pips on both halves, so it leaves the end as it was; with the head at 3,
  // the tile 3-5 makes it 5.
  const auto other = [&](int open) { return low == open ? high : low; };
  // Whatever place the caller gave, the first tile is recorded at kFirstPlace.
  if (empty()) {
    head_ = low;
    tail_ = high;
    lays_.push_back({tile, kFirstPlace});
    return true;
  }
  if (place == kHead && HasPips(tile, head_)) {
    head_ = other(head_);
  } else if (place == kTail && HasPips(tile, tail_)) {
    tail_ = other(tail_);
  } else {
    return false;
  }
  lays_.push_back({tile, place});
  return true;
}

std::vector<int> PlayableTiles(const GapleChain& chain, const std::vector<int>& hand) {
  std::vector<int> playable;
  std::ranges::copy_if(hand, std::back_inserter(playable),
                       [&](int tile) { return chain.Fits(tile); });
  return playable;
}

int EndOf(const GapleChain& before, int lastTile) {
  // An empty chain offers a single place, so this is false there. A double can only fit both ends
  // when they show the same pips.
  const bool fitsBoth = before.PlacesFor(lastTile).size() == 2;
  if (IsTwin(lastTile)) return fitsBoth ? kQuartetEnd : kDoubleEnd;
  return fitsBoth ? kTripleEnd : kSingleEnd;
}

int HandPips(const std::vector<int>& hand) {
  int pips = 0;
  for (const int tile : hand) pips += Pips(tile);
  return pips;
}

std::array<int, kMostPips + 1> UnseenPips(const GapleChain& chain, const std::vector<int>& hand) {
  std::array<int, kMostPips + 1> unseen{};
  unseen.fill(kMostPips + 1);  // Each pip value is on seven tiles, its double once.
  const auto see = [&](int tile) {
    --unseen[LowPips(tile)];
    // A double lowers its count once, since it is one tile: 4-4 takes the fours from 7 to 6, while
    // 4-6 takes one from the fours and one from the sixes.
    if (!IsTwin(tile)) --unseen[HighPips(tile)];
  };
  for (const GapleLay& lay : chain.lays()) see(lay.tile);
  for (const int tile : hand) see(tile);
  return unseen;
}

}  // namespace meja::standin
