/*
 * Checks the rules that turn an amount into chips and place them on the table. An amount is split
 * largest unit first, each chip takes a look from its value and shape, and pots, heaps and single
 * chips get their offsets from plain functions. Nothing here needs a scene or keeps state between
 * calls, so each case stands alone.
 */
#include "GameBase/Chips/ChipBreakdown.h"

#include <gtest/gtest.h>

namespace meja {
namespace {

TEST(ChipBreakdown, TakesTheLargestUnitsFirst) {
  constexpr int64_t kBillion = 1'000'000'000;
  const std::pair<int64_t, std::vector<int64_t>> cases[] = {
      {38, {20, 10, 5, 2, 1}},
      {2'500'000, {2'000'000, 500'000}},
      {30 * kBillion, {10 * kBillion, 10 * kBillion, 10 * kBillion}},
      {55 * kBillion, {50 * kBillion, 5 * kBillion}},
      {0, {}},
      {-5, {}},
  };
  for (const auto& [amount, chips] : cases) {
    EXPECT_EQ(BreakIntoChips(amount, StandardChipUnits()), chips) << amount;
  }
  // The largest amount there is stops at the bound instead of filling a list without end.
  EXPECT_EQ(BreakIntoChips(INT64_MAX, StandardChipUnits()).size(), kMostChipsForAnAmount);
}

TEST(ChipBreakdown, TheCompleteSeriesHasTwentyBillionToo) {
  constexpr int64_t kBillion = 1'000'000'000;
  EXPECT_EQ(CompleteChipUnits().size(), 33u);
  EXPECT_EQ(BreakIntoChips(30 * kBillion, CompleteChipUnits()),
            (std::vector<int64_t>{20 * kBillion, 10 * kBillion}));
  EXPECT_EQ(BreakIntoChips(7, CompleteChipUnits()), (std::vector<int64_t>{5, 2}));
}

TEST(ChipBreakdown, ALookFollowsTheFirstDigitAndTheShape) {
  EXPECT_EQ(ChipLook(2'000'000, true), 5);
  EXPECT_EQ(ChipLook(500'000, false), 3);
  EXPECT_EQ(ChipLook(700, false), 1);
}

TEST(ChipBreakdown, PotsStandInOneRowOrTwo) {
  EXPECT_EQ(PotPlace(0, 1), Vec2());
  EXPECT_EQ(PotPlace(2, 3), (Vec2{120, 0}));
  // Five pots stand two above and three below, 120 apart: index 1 ends the upper row at 60, index
  // 2 starts the lower one at -120.
  EXPECT_EQ(PotPlace(1, 5), (Vec2{60, 60}));
  EXPECT_EQ(PotPlace(2, 5), (Vec2{-120, -40}));
  EXPECT_EQ(PotPlace(3, 7), (Vec2{-180, -40}));
  EXPECT_EQ(PotPlace(7, 12), (Vec2{180, -40}));
}

TEST(ChipBreakdown, SquareChipsGetTheLastHeapOfAPot) {
  std::vector<bool> isSquare(50, false);
  isSquare[0] = isSquare[1] = true;
  const std::vector<StackedChip> stacked = StackChips(isSquare);
  EXPECT_EQ(stacked[1].offset, (Vec2{15, 2}));
  EXPECT_EQ(stacked[1].tilt, 5);
  EXPECT_EQ(stacked[2].offset, (Vec2{-35, 15}));
  EXPECT_EQ(stacked[3].offset, (Vec2{0, 51}));
}

TEST(ChipBreakdown, AChipTakesTheFreestSpotAndPilesUpOnlyOnceNoneIsFree) {
  const Vec2 lying[] = {{0, 0}, {100, 0}};
  const Vec2 candidates[] = {{10, 0}, {50, 40}, {90, 5}};
  EXPECT_EQ(SpotAmong({}, candidates, 46), (Vec2{10, 0}));
  // The middle spot is about 64 from both chips, the others only 10 and 11.
  EXPECT_EQ(SpotAmong(lying, candidates, 46), (Vec2{50, 40}));
  // Every candidate lies half over a chip: the new one goes on top of the nearest.
  const Vec2 crowded[] = {{10, 0}, {88, 20}};
  // The freest spot, (88, 20), is about 23 from the chip at (100, 0), less than the 46 asked for,
  // so the new chip lands exactly on that one.
  EXPECT_EQ(SpotAmong(lying, crowded, 46), (Vec2{100, 0}));
}

}  // namespace
}  // namespace meja
