// The little that the client works out of a hand itself: the points of its pairs, the names of the
// special hands, and the preview of another pairing of three tiles.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace meja::game99 {

inline constexpr int kHandSize = 4;
inline constexpr int kBestPoint = 9;
// A hand type that shows the points.
inline constexpr int kPlainHand = 10;

// Of pair 0 or 1, given the tile codes in pair order. Nothing unless both its tiles are known.
std::optional<int> PairPoint(const std::vector<int>& codes, int pair);

// Empty for a hand type that has no name.
std::string_view HandName(int pokerType);

// Three tiles after one more tap. Six taps in a row visit every order.
std::vector<int> NextPairing(std::vector<int> codes, int tapsSoFar);

}  // namespace meja::game99
