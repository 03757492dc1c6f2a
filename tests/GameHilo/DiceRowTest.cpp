#include "GameHilo/DiceRow.h"

#include <gtest/gtest.h>

namespace meja::dice {
namespace {

TEST(DiceRow, ASumOfElevenOrMoreIsBigAndThreeOfAKindATriple) {
  struct Case {
    std::array<int, 3> dice;
    int sum;
    bool big;
    bool triple;
  };
  const Case cases[] = {
      {{6, 6, 6}, 18, true, true}, {{5, 5, 1}, 11, true, false}, {{4, 3, 3}, 10, false, false},
      {{1, 1, 1}, 3, false, true}, {{1, 2, 1}, 4, false, false},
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
