/*
 * Matches thrown codes to hand positions, each position used at most once, and builds the
 * remaining hand from that same match.
 */
#include "Game4A/ThrowMatch.h"

#include <algorithm>

#include "GameBase/PlayingCard.h"

namespace meja::game4a {

// With the hand {0, 0, 35} and the throw {35, 21}, 35 takes position 2 and 21 the hidden card at
// position 1, which gives {2, 1}.
std::vector<int> MatchThrow(std::span<const int> hand, std::span<const int> thrown) {
  std::vector<bool> taken(hand.size(), false);
  std::vector<int> positions;
  for (const int code : thrown) {
    for (int i = static_cast<int>(hand.size()) - 1; i >= 0; --i) {
      const auto at = static_cast<size_t>(i);
      if (taken[at] || (hand[at] != code && hand[at] != kHiddenCard)) continue;
      taken[at] = true;
      positions.push_back(i);
      break;
    }
  }
  return positions;
}

std::vector<int> WithoutThrow(std::span<const int> hand, std::span<const int> thrown) {
  const std::vector<int> taken = MatchThrow(hand, thrown);
  std::vector<int> rest;
  for (int i = 0; i < std::ssize(hand); ++i) {
    if (std::ranges::find(taken, i) == taken.end()) rest.push_back(hand[static_cast<size_t>(i)]);
  }
  return rest;
}

}  // namespace meja::game4a
