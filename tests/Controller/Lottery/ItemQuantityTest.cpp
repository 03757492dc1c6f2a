// The quantity rule: how many lucky codes the page offers, by the gold and the codes left.
#include <gtest/gtest.h>

#include "Controller/Dialog/Lottery/LotteryQuantity.h"

namespace meja::lottery {
namespace {

// One row of the table: the ask, then the answer expected for it. Members left out of an ask keep
// their defaults, so a row without isShare is no share item.
struct Case {
  const char* what;
  QuantityAsk ask;
  int64_t count;
  bool canAdd;
  bool canSubtract;
};

// The count is cut to what the gold buys, for a share item also to the codes left, and is then
// raised to at least 1. A million typed at 2,500 with 1,000,000 gold gives 400, and canAdd is
// false as a 401st is out of reach.
TEST(ItemQuantity, KeepsTheCountWithinTheGoldAndTheCodesLeft) {
  const Case cases[] = {
      {"one more is affordable", {.count = 1, .price = 100, .money = 250}, 1, true, false},
      {"the last affordable", {.count = 2, .price = 100, .money = 250}, 2, false, true},
      {"one beyond the gold", {.count = 3, .price = 100, .money = 250}, 2, false, true},
      {"not even one", {.count = 1, .price = 100, .money = 50}, 1, false, false},
      {"a typed 0", {.count = 0, .price = 100, .money = 1'000}, 1, true, false},
      {"below 0", {.count = -1, .price = 100, .money = 1'000}, 1, true, false},
      {"a million typed",
       {.count = 1'000'000, .price = 2'500, .money = 1'000'000},
       400,
       false,
       true},
      {"a million within the gold",
       {.count = 1'000'000, .price = 1, .money = 5'000'000},
       1'000'000,
       true,
       true},
      {"share: fewer left than typed",
       {.count = 5, .price = 100, .money = 1'000, .sold = 197, .total = 200, .isShare = true},
       3,
       false,
       true},
      {"share: none left",
       {.count = 1, .price = 100, .money = 1'000, .sold = 200, .total = 200, .isShare = true},
       1,
       false,
       false},
      {"share: the gold ends first",
       {.count = 9, .price = 100, .money = 450, .sold = 10, .total = 200, .isShare = true},
       4,
       false,
       true},
      {"share: poor and none left",
       {.count = 3, .price = 100, .money = 50, .sold = 200, .total = 200, .isShare = true},
       1,
       false,
       false},
      {"no share: the codes left do not count",
       {.count = 5, .price = 100, .money = 1'000, .sold = 197, .total = 200},
       5,
       true,
       true},
      {"a free code", {.count = 7, .price = 0, .money = 0}, 7, true, true},
      {"no gold at all", {.count = 4, .price = 100, .money = -20}, 1, false, false},
  };
  for (const Case& c : cases) {
    const Quantity quantity = SetInputValue(c.ask);
    EXPECT_EQ(quantity.count, c.count) << c.what;
    EXPECT_EQ(quantity.canAdd, c.canAdd) << c.what;
    EXPECT_EQ(quantity.canSubtract, c.canSubtract) << c.what;
    // The floor of 1 holds even when it cannot be paid, so the cost may exceed the gold: price 100
    // with 50 gold still costs 100.
    EXPECT_EQ(quantity.cost, std::max<int64_t>(c.ask.price, 0) * c.count) << c.what;
  }
}

TEST(ItemQuantity, AHugeCountCannotOverflowTheCost) {
  const Quantity rich = SetInputValue(
      {.count = kMaxCount + 1, .price = 4'000'000'000, .money = 9'000'000'000'000'000'000});
  // The gold sets the limit here: 9e18 / 4e9 is 2.25e9, and the cost of 9e18 still fits an
  // int64_t.
  EXPECT_EQ(rich.count, 2'250'000'000);
  EXPECT_LE(rich.cost, 9'000'000'000'000'000'000);
  // A free code has no limit by gold, so kMaxCount alone holds the count.
  EXPECT_EQ(SetInputValue({.count = INT64_MAX, .price = 0}).count, kMaxCount);
  // A sold count from a broadcast may be anything a number can hold.
  for (const int64_t sold : {INT64_MIN, INT64_MAX}) {
    // For INT64_MIN a plain total - sold would overflow. Only bounds are checked: at least 1, at
    // most the 100 / 10 = 10 that the gold buys.
    const Quantity share = SetInputValue(
        {.count = 3, .price = 10, .money = 100, .sold = sold, .total = 500, .isShare = true});
    EXPECT_GE(share.count, 1) << sold;
    EXPECT_LE(share.count, 10) << sold;
  }
}

TEST(ItemQuantity, ATypedTextThatIsNoWholeNumberCountsAsOne) {
  // ReadCount only parses: 0 and -4 pass through, and SetInputValue raises them to 1. Too many
  // digits give kMaxCount, not the fallback of 1.
  const std::pair<const char*, int64_t> cases[] = {
      {"7", 7},
      {"0", 0},
      {"1000000", 1'000'000},
      {"", 1},
      {"abc", 1},
      {"3x", 1},
      {"2.5", 1},
      {"-4", -4},
      {"99999999999999999999999", kMaxCount},
      {" 5", 1},
      {"12345678901234", kMaxCount},
  };
  for (const auto& [text, count] : cases) EXPECT_EQ(ReadCount(text), count) << text;
}

}  // namespace
}  // namespace meja::lottery
