/*
 * Checks which chip is selected as the limit, the player's money and the banker's lock change.
 * Chips are numbered from 1, and 0 means that none is selected. The limit decides what is enabled
 * and can pull a selection down, while PickDefault goes by the money and gives up if its chip is
 * above the limit. Sync therefore sets the limit before it picks.
 */
#include "GameBase/Hall/ChipChoice.h"

#include <gtest/gtest.h>

namespace meja {
namespace {

class ChipChoiceTest : public testing::Test {
 protected:
  ChipChoiceTest() { bets.Set(std::vector<int64_t>{100, 1'000, 10'000, 100'000, 1'000'000}); }

  // As the chip selector does at a sync: no chip, the limit, then the default chip.
  void Sync(int64_t money, int64_t limit) {
    choice.Deselect();
    choice.SetLimit(limit);
    choice.PickDefault(money, 100);
  }

  // The choice is built on this list and follows later changes to it, so the list is declared
  // first.
  BetList bets;
  ChipChoice choice{bets};
};

TEST_F(ChipChoiceTest, TheDefaultChipIsPickedOnlyWithinTheLimit) {
  // 9'999 falls short of a hundred times 100, so the first chip is the default.
  Sync(9'999, 9'999);
  EXPECT_EQ(choice.selected(), 1);
  Sync(100'000'000, 100'000'000);
  EXPECT_EQ(choice.selected(), 5);
  // Chip 5 is above the limit, and no lower chip is tried.
  Sync(100'000'000, 5'000);
  EXPECT_EQ(choice.selected(), 0);
  EXPECT_EQ(choice.current(), 0);
  EXPECT_TRUE(choice.CanBet());
  EXPECT_TRUE(choice.Enabled(2));
  EXPECT_FALSE(choice.Enabled(3));
  Sync(99, 99);
  EXPECT_EQ(choice.selected(), 0);
  EXPECT_FALSE(choice.CanBet());
}

TEST_F(ChipChoiceTest, AFallingLimitLetsTheSelectionFall) {
  Sync(100'000'000, 100'000'000);
  ASSERT_TRUE(choice.Select(4));
  // Unlike the default, an existing selection moves down to the highest chip within the limit:
  // from 100'000 to 1'000 here.
  choice.SetLimit(5'000);
  EXPECT_EQ(choice.selected(), 2);
  choice.SetLimit(500);
  EXPECT_EQ(choice.selected(), 1);
  choice.SetLimit(50);
  EXPECT_EQ(choice.selected(), 0);
  for (int chip = 1; chip <= 5; ++chip) EXPECT_FALSE(choice.Enabled(chip)) << chip;
  EXPECT_FALSE(choice.Select(1));
}

TEST_F(ChipChoiceTest, TheBankerHasNoChipUntilUnlocked) {
  Sync(100'000'000, 100'000'000);
  ASSERT_EQ(choice.selected(), 5);
  choice.Lock();
  EXPECT_EQ(choice.selected(), 0);
  EXPECT_FALSE(choice.Select(2));
  // The limit still applies while locked, so chip 2 shows as enabled although it cannot be
  // selected.
  choice.SetLimit(2'000);
  EXPECT_EQ(choice.selected(), 0);
  EXPECT_TRUE(choice.Enabled(2));
  choice.Unlock();
  // The limit has to rise before the default is picked, or chip 5 would be refused at 2'000.
  choice.SetLimit(100'000'000);
  choice.PickDefault(100'000'000, 100);
  EXPECT_EQ(choice.selected(), 5);
}

TEST_F(ChipChoiceTest, ChipsWorthNothingAreNeverSelected) {
  // With two values given, chips 3 to 5 are worth nothing, and the default stops at chip 2 however
  // rich the player is.
  bets.Set(std::vector<int64_t>{100, 1'000});
  Sync(10'000'000, 10'000'000);
  EXPECT_EQ(choice.selected(), 2);
  EXPECT_FALSE(choice.Enabled(3));
  EXPECT_FALSE(choice.Select(4));
  EXPECT_EQ(choice.current(), 1'000);
  // Selecting the chip that is selected changes nothing.
  EXPECT_FALSE(choice.Select(2));
  EXPECT_EQ(choice.selected(), 2);
}

}  // namespace
}  // namespace meja
