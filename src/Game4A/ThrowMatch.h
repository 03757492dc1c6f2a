// Which cards of a hand a throw takes. Another player's cards are hidden (code 0) until thrown, so
// a thrown code takes the last entry that shows it or hides a card.
#pragma once

#include <span>
#include <vector>

namespace meja::game4a {

// The positions taken, in the order of the thrown codes. A code that matches nothing left takes
// nothing, so a hand never loses more entries than it has.
std::vector<int> MatchThrow(std::span<const int> hand, std::span<const int> thrown);

// The hand without the positions taken, in its order.
std::vector<int> WithoutThrow(std::span<const int> hand, std::span<const int> thrown);

}  // namespace meja::game4a
