// One roll of the dice as the history keeps it, and the one rule that the client reckons itself:
// a sum of 11 or more is big.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace meja::dice {

inline constexpr int kBigFrom = 11;

struct DiceRow {
  std::array<int, 3> dice{};
  int64_t pointSum = 0;
  std::string gamblingId;

  bool IsTriple() const { return dice[0] == dice[1] && dice[1] == dice[2]; }
  bool IsBig() const { return pointSum >= kBigFrom; }
  // The text key of the sum's label.
  const char* BigSmall() const { return IsBig() ? "大" : "小"; }
};

// A new roll: its sum is the dice's.
inline DiceRow RollOf(std::array<int, 3> dice, std::string gamblingId) {
  return {dice, int64_t{dice[0]} + dice[1] + dice[2], std::move(gamblingId)};
}

}  // namespace meja::dice
