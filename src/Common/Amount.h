// The one way in for an amount of gold that comes from the server or a peer, and the arithmetic on
// amounts that could leave the bounds.
//
// A balance, which is something held (the player's gold or bank money, a seat's money or carry),
// enters a record within [0, kMostGold]; any other amount (a bet, a win, a change, a price, a pot,
// a limit) within [-kMostGold, kMostGold]. The sum or difference of two amounts therefore always
// fits in an `int64_t`. A product, or a sum of many, goes through the saturating helpers, which
// answer an amount again.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

namespace meja {

class Json;

inline constexpr int64_t kMostGold = 1'000'000'000'000'000;

constexpr int64_t Amount(int64_t value) { return std::clamp(value, -kMostGold, kMostGold); }
constexpr int64_t Balance(int64_t value) { return std::clamp(value, int64_t{0}, kMostGold); }

// Numbers, and numeric text, beyond the bounds read as the bound. Nothing when the value does not
// read as a number, or the bounded fallback.
std::optional<int64_t> ReadAmount(const Json& value);
int64_t ReadAmount(const Json& value, int64_t fallback);
std::optional<int64_t> ReadBalance(const Json& value);
int64_t ReadBalance(const Json& value, int64_t fallback);

constexpr int64_t SaturatingAdd(int64_t a, int64_t b) {
  int64_t sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? kMostGold : -kMostGold;
  return Amount(sum);
}

constexpr int64_t SaturatingSub(int64_t a, int64_t b) {
  int64_t difference = 0;
  if (__builtin_sub_overflow(a, b, &difference)) return b < 0 ? kMostGold : -kMostGold;
  return Amount(difference);
}

constexpr int64_t SaturatingMul(int64_t a, int64_t b) {
  int64_t product = 0;
  if (__builtin_mul_overflow(a, b, &product)) return (a < 0) == (b < 0) ? kMostGold : -kMostGold;
  return Amount(product);
}

}  // namespace meja
