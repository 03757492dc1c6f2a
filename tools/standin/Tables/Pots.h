// Side pots: who plays for which part of the money, and who gets it.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace meja::standin {

inline constexpr int kNoSeat = -1;

struct Stake {
  int seat = kNoSeat;  // None for the money of a player who folded or left.
  int64_t amount = 0;
};

struct Pot {
  int64_t amount = 0;
  std::vector<int> contenders;  // In the order of the stakes.
  std::vector<Stake> shares;    // Once awarded.
};

// The main pot comes first. A bet that nobody called is a pot with one contender.
std::vector<Pot> BuildPots(const std::vector<Stake>& stakes);
// The strongest contenders share the pot; odd chips go to the first of them.
void Award(Pot& pot, const std::function<int64_t(int seat)>& strength);

}  // namespace meja::standin
