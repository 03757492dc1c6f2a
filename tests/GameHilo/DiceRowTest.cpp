/*
 * Feeds fixed three-dice rolls to RollOf and checks the sum, the big or small verdict with its
 * label, and the triple flag of the resulting DiceRow.
 */
#include "GameHilo/DiceRow.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace meja::dice {
namespace {

TEST(DiceRow, ASumOfElevenOrMoreIsBigAndThreeOfAKindATriple) {
  struct Case {
    std::array<int, 3> dice;
    // Wider than a die's int: two dice of INT32_MAX and a 1 add up to 4,294,967,295.
    int64_t sum;
    bool big;
    bool triple;
  };
  // 11 and 10 stand on either side of the boundary, and three sixes are big and a triple at once.
  const Case cases[] = {
      {{6, 6, 6}, 18, true, true},
      {{5, 5, 1}, 11, true, false},
      {{4, 3, 3}, 10, false, false},
      {{1, 1, 1}, 3, false, true},
      {{1, 2, 1}, 4, false, false},
      // Whatever the server sends adds up without overflowing.
      {{INT32_MAX, INT32_MAX, 1}, int64_t{INT32_MAX} * 2 + 1, true, false},
      {{INT32_MIN, -1000, 0}, int64_t{INT32_MIN} - 1000, false, false},
  };
  for (const Case& c : cases) {
    const DiceRow roll = RollOf(c.dice, "g");
    EXPECT_EQ(roll.pointSum, c.sum);
    EXPECT_EQ(roll.IsBig(), c.big) << c.sum;
    EXPECT_EQ(roll.IsTriple(), c.triple) << c.sum;
    EXPECT_STREQ(roll.BigSmall(), c.big ? "大" : "小");
  }
}

}  // namespace
}  // namespace meja::dice
