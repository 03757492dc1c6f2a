/*
 * Pins how gold is read from JSON and computed with. An amount is held between -kMostGold and
 * kMostGold, a balance between 0 and kMostGold, and sums, differences and products stop at the
 * bounds instead of overflowing. The readers are checked against a table, the arithmetic against a
 * long double model over every pair of extreme values.
 */
#include "Common/Amount.h"

#include <gtest/gtest.h>

#include <limits>

#include "Host/Runtime/Json.h"

namespace meja {
namespace {

using Limits = std::numeric_limits<int64_t>;
// The first value past the upper bound; negated, the first past the lower one.
constexpr int64_t kOver = kMostGold + 1;

TEST(Amounts, EveryValueFromOutsideReadsWithinTheBounds) {
  // An empty optional marks a value that is no number at all. A number too long for int64_t still
  // counts as one and lands on a bound, and 12.7 loses its fraction.
  const struct {
    Json value;
    std::optional<int64_t> amount, balance;
  } cases[] = {
      {Limits::min(), -kMostGold, 0},
      {Limits::max(), kMostGold, kMostGold},
      {-1, -1, 0},
      {0, 0, 0},
      {kMostGold, kMostGold, kMostGold},
      {kOver, kMostGold, kMostGold},
      {-kOver, -kMostGold, 0},
      {"-9223372036854775808", -kMostGold, 0},
      {"9223372036854775807", kMostGold, kMostGold},
      {"-1", -1, 0},
      {"0", 0, 0},
      {"1000000000000001", kMostGold, kMostGold},
      {"99999999999999999999999", kMostGold, kMostGold},
      {"-99999999999999999999999", -kMostGold, 0},
      {1e300, kMostGold, kMostGold},
      {-1e300, -kMostGold, 0},
      {12.7, 12, 12},
      {"1500", 1500, 1500},
      {"lots", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
      {nullptr, std::nullopt, std::nullopt},
      {Json(), std::nullopt, std::nullopt},
      {true, std::nullopt, std::nullopt},
      {Json::List({5}), std::nullopt, std::nullopt},
  };
  for (const auto& [value, amount, balance] : cases) {
    SCOPED_TRACE(value.IsAbsent() ? "absent" : value.Dump());
    EXPECT_EQ(ReadAmount(value), amount);
    EXPECT_EQ(ReadBalance(value), balance);
    // The fallback is used only for unreadable values and is bounded too: Limits::min() comes back
    // as -kMostGold.
    EXPECT_EQ(ReadAmount(value, Limits::min()), amount.value_or(-kMostGold));
    // A readable 0 has to stay 0 and not turn into the fallback of 70.
    EXPECT_EQ(ReadBalance(value, 70), balance.value_or(70));
  }
}

TEST(Amounts, NumbersAreBoundedAndArithmeticSaturatesAtTheBounds) {
  const int64_t extremes[] = {Limits::min(), -kOver, -1, 0, 1, kOver, Limits::max()};
  for (const int64_t a : extremes) {
    EXPECT_EQ(Amount(a), std::clamp(a, -kMostGold, kMostGold)) << a;
    EXPECT_EQ(Balance(a), std::clamp<int64_t>(a, 0, kMostGold)) << a;
    for (const int64_t b : extremes) {
      SCOPED_TRACE(testing::Message() << a << " and " << b);
      // What the sum would be without limits, as long double holds it closely enough here.
      const auto bound = [](long double exact) {
        // Comparing before the cast matters, as converting a long double outside int64_t's range
        // is undefined.
        return exact >= kMostGold    ? kMostGold
               : exact <= -kMostGold ? -kMostGold
                                     : static_cast<int64_t>(exact);
      };
      const long double x = a, y = b;
      // The operands themselves are not bounded first: the lowest plus the highest int64_t is -1,
      // where bounding each would give 0.
      EXPECT_EQ(SaturatingAdd(a, b), bound(x + y));
      EXPECT_EQ(SaturatingSub(a, b), bound(x - y));
      EXPECT_EQ(SaturatingMul(a, b), bound(x * y));
    }
  }
  // Meets the bound exactly, which needs a kMostGold that divides by four.
  EXPECT_EQ(SaturatingMul(kMostGold / 4, 4), kMostGold);
  EXPECT_EQ(SaturatingMul(-5'000, 3), -15'000);
  EXPECT_EQ(SaturatingAdd(kMostGold, kMostGold), kMostGold);
  // The balance is 0 here, and the difference may still go below zero.
  EXPECT_EQ(SaturatingSub(Balance(Limits::min()), kMostGold), -kMostGold);
}

}  // namespace
}  // namespace meja
