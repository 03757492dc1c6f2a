// How many lucky codes the item page offers to buy: no more than the player's gold pays for, and
// for a share item no more than the codes left in the issue; never fewer than one.
#pragma once

#include <cstdint>
#include <string_view>

namespace meja::lottery {

// A count that no gold could pay for. A longer typed number counts as this, so that adding one to
// it cannot overflow.
inline constexpr int64_t kMaxCount = 1'000'000'000'000;

struct QuantityAsk {
  int64_t count = 1;  // As asked for: typed, or one more or less than shown.
  int64_t price = 0;  // Gold for one code.
  int64_t money = 0;  // The player's gold.
  int64_t sold = 0;   // Codes sold in the issue.
  int64_t total = 0;  // Codes in the whole issue.
  bool isShare = false;
};

struct Quantity {
  int64_t count = 1;
  bool canAdd = false;       // One code more is affordable, and left.
  bool canSubtract = false;  // The count is above one.
  int64_t cost = 0;          // Gold for `count` codes.
};

// The quantity rule.
Quantity SetInputValue(const QuantityAsk& ask);

// The typed count: 1 for a text that is not a whole number.
int64_t ReadCount(std::string_view text);

}  // namespace meja::lottery
