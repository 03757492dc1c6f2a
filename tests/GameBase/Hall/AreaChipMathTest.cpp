/*
 * Checks the arithmetic behind the chips on the betting areas of the halls and the dice games. A
 * room's scale of bet values decides how a chip looks, which chip is picked at first, and how an
 * amount is split when the table is synced. Claims then move existing chips to an area or a player
 * by changing the shared list in place, so the order of claims matters, and they add new chips
 * only for what is left. Splits stop at a bound, and a rest too small for a chip is dropped.
 */
#include "GameBase/Hall/AreaChipMath.h"

#include <gtest/gtest.h>

#include <numeric>

namespace meja {
namespace {

BetList Scale(std::vector<int64_t> values) {
  BetList bets;
  bets.Set(values);
  return bets;
}

const BetList kRoom = Scale({100, 1'000, 10'000, 100'000, 1'000'000});

TEST(AreaChipMath, AChipShowsItsBetValueOrTheSizeAboveTheScale) {
  const std::pair<int64_t, int> cases[] = {
      {100, 1},       {10'000, 3},  {100'000, 4},    {777, 1},
      {1'000'000, 5}, {400'000, 5}, {10'000'000, 6}, {1'000'001, 6},
  };
  // An amount that is no bet value usually falls back to look 1, as 777 does. Above the fourth
  // value it shows 5, as 400'000 does, and above the fifth it shows 6.
  for (const auto& [amount, look] : cases) EXPECT_EQ(HallChipLook(amount, kRoom), look) << amount;
  // A short scale does not make every chip the largest.
  EXPECT_EQ(HallChipLook(5'000, Scale({100, 1'000, 10'000})), 1);
}

TEST(AreaChipMath, ASyncLaysTenOfEachValueAsOneChip) {
  // Two of 1'000'000 leave 350'150, three of 100'000 leave 50'150, five of 10'000 leave 150, and
  // one of 100 leaves 50, which no value fits.
  const std::vector<int64_t> chips = SyncChips(2'350'150, kRoom, kMostHallChips);
  const std::vector<int64_t> expected = {1'000'000, 1'000'000, 100'000, 100'000, 100'000, 10'000,
                                         10'000,    10'000,    10'000,  10'000,  100};
  EXPECT_EQ(chips, expected);
}

// On the scale of 100 and 1'000, 2'500 becomes 25 chips of 100, not two of 1'000 and five of 100
// as a plain largest-first split would give.
TEST(AreaChipMath, AShortOrBrokenScaleStillEndsTheSync) {
  // Positions that the scale leaves out and values of 0 or less take no part.
  EXPECT_EQ(SyncChips(2'500, Scale({100, 1'000}), kMostHallChips), (std::vector<int64_t>(25, 100)));
  // A value of 0 or less would never bring the amount down, so a split that used it could not end.
  EXPECT_EQ(SyncChips(25'000, Scale({0, -5, 1'000}), kMostHallChips),
            (std::vector<int64_t>(25, 1'000)));
  EXPECT_TRUE(SyncChips(1'000'000, Scale({0, 0, 0, 0, 0}), kMostHallChips).empty());
  EXPECT_TRUE(SyncChips(1'000'000, Scale({}), kMostHallChips).empty());
  // A huge amount stops at the bound, and quickly.
  EXPECT_EQ(SyncChips(1'000'000'000'000'000, Scale({1}), kMostHallChips).size(), kMostHallChips);
}

// The first chip is the largest unit that fits, the second whatever remains, even if that is no
// unit. Units end at 1'000'000'000, so for 3'000'000'000 the rest is the larger of the two. Below
// 50 there is no chip, and an exact unit gives just one.
TEST(AreaChipMath, ANoSeatBetIsTheLargestUnitAndTheRest) {
  const std::pair<int64_t, std::vector<int64_t>> cases[] = {
      {1'234, {1'000, 234}},
      {49, {}},
      {50, {50}},
      {750, {500, 250}},
      {3'000'000'000, {1'000'000'000, 2'000'000'000}},
      {-10, {}},
  };
  for (const auto& [total, chips] : cases) EXPECT_EQ(TwoChips(total), chips) << total;
}

// Chip 1 needs its own value in money; each later chip needs 100 times the value before it, so
// chip 2 starts at 100 * 100 = 10'000 and chip 5 at 10'000'000. The choice stops at the last value
// of the scale, and 0 means no chip.
TEST(AreaChipMath, TheDefaultChipFollowsTheMoney) {
  const std::pair<int64_t, int> cases[] = {
      {99, 0},     {100, 1},     {9'999, 1},      {10'000, 2},
      {99'999, 2}, {100'000, 3}, {10'000'000, 5}, {100'000'000, 5},
  };
  for (const auto& [money, chip] : cases) EXPECT_EQ(DefaultChip(money, kRoom, 100), chip) << money;
  EXPECT_EQ(DefaultChip(1'000'000, Scale({100, 1'000}), 100), 2);
  EXPECT_EQ(DefaultChip(1'000'000, Scale({}), 100), 0);
}

std::vector<LegChip> Chips(std::vector<std::pair<int64_t, int>> valueAndArea) {
  std::vector<LegChip> chips;
  for (const auto& [value, area] : valueAndArea) chips.push_back({value, ChipFlag::ToTable, area});
  return chips;
}

TEST(AreaChipMath, AClaimTakesTheAreasChipsThenTheBankersThenNewOnes) {
  // Sorted, largest first, as the legs sort them.
  std::vector<LegChip> chips = Chips({{5'000, 1}, {1'000, 0}, {1'000, 1}, {500, 2}, {200, 0}});
  // Area 1 needs 2'430. Its own 1'000 leaves 1'430, the banker's 1'000 and 200 leave 230, and one
  // new 200 leaves 30. The results kept and fromBanker hold indexes into chips.
  const Claim claim = ClaimChips(chips, 2'430, ChipFlag::ToArea, 1, kMostHallChips);
  EXPECT_EQ(claim.kept, (std::vector<std::size_t>{2}));
  EXPECT_EQ(claim.fromBanker, (std::vector<std::size_t>{1, 4}));
  EXPECT_EQ(claim.made, (std::vector<int64_t>{200}));  // And 30 left undrawn.
  EXPECT_EQ(chips[4].areaId, 1);
  EXPECT_EQ(chips[4].flag, ChipFlag::ToArea);
  EXPECT_EQ(chips[0].flag, ChipFlag::ToTable);  // Too large, and left to vanish.
  EXPECT_EQ(chips[3].flag, ChipFlag::ToTable);  // Another area's.
}

// The first claim takes 1'000, skips 500 as too large for the 100 left, and takes 100. Its chips
// are marked as taken, so the second finds only the 500 and needs a new 200.
TEST(AreaChipMath, TwoWinnersOnOneAreaShareItsChips) {
  std::vector<LegChip> chips = Chips({{1'000, 1}, {500, 1}, {100, 1}});
  const Claim first = ClaimChips(chips, 1'100, ChipFlag::ToPlayer, 1, kMostHallChips);
  EXPECT_EQ(first.kept, (std::vector<std::size_t>{0, 2}));
  const Claim second = ClaimChips(chips, 700, ChipFlag::ToPlayer, 1, kMostHallChips);
  EXPECT_EQ(second.kept, (std::vector<std::size_t>{1}));
  EXPECT_EQ(second.made, (std::vector<int64_t>{200}));
  EXPECT_TRUE(ClaimChips(chips, 0, ChipFlag::ToPlayer, 1, kMostHallChips).made.empty());
}

TEST(AreaChipMath, NewChipsStopAtTheBound) {
  std::vector<LegChip> chips = Chips({{100, 1}, {100, 1}});
  const Claim claim = ClaimChips(chips, 1'000'000'000'000'000, ChipFlag::ToArea, 2, 12);
  // The bound covers the chips already in the list: 12 less the 2 there leaves room for 10.
  EXPECT_EQ(claim.made.size(), 10);
  EXPECT_EQ(UnitChips(1'000'000'000'000'000, kMostHallChips).size(), kMostHallChips);
  const std::vector<int64_t> units = UnitChips(1'780, kMostHallChips);
  EXPECT_EQ(units, (std::vector<int64_t>{1'000, 500, 200, 50}));
}

// The dice games' four chips.
BetList Dice(std::vector<int64_t> values) {
  BetList bets;
  bets.count = 4;
  bets.Set(values);
  return bets;
}

TEST(AreaChipMath, TheDiceSplitAnAmountIntoTheRoomsValuesLargestFirst) {
  const BetList room = Dice({100, 500, 1'000, 5'000});
  EXPECT_EQ(GreedyChips(1'250, room, kMostChipsOfASplit),
            (std::vector<int64_t>{1'000, 100, 100}));  // And 50 undrawn.
  EXPECT_EQ(GreedyChips(11'600, room, kMostChipsOfASplit),
            (std::vector<int64_t>{5'000, 5'000, 1'000, 500, 100}));
  EXPECT_TRUE(GreedyChips(99, room, kMostChipsOfASplit).empty());
  // A missing scale takes no part, and a huge amount ends at the bound at once.
  EXPECT_EQ(GreedyChips(700, Dice({0, 500, 0, 0}), kMostChipsOfASplit),
            (std::vector<int64_t>{500}));
  EXPECT_TRUE(GreedyChips(1'000'000, Dice({}), kMostChipsOfASplit).empty());
  EXPECT_EQ(GreedyChips(1'000'000'000'000'000, room, kMostChipsOfASplit).size(),
            kMostChipsOfASplit);
  // A leg lays its new chips the same way, within its bound.
  std::vector<LegChip> chips = Chips({{500, 0}});
  // With a room given, new chips use its values: the banker's 500 leaves 1'250, made up of 1'000
  // and two of 100, and 50 is dropped.
  const Claim claim = ClaimChips(chips, 1'750, ChipFlag::ToArea, 3, 10, &room);
  EXPECT_EQ(claim.fromBanker, (std::vector<std::size_t>{0}));
  EXPECT_EQ(claim.made, (std::vector<int64_t>{1'000, 100, 100}));
  // The one chip now lies on area 3, so area 4 cannot have it, yet it still counts towards the
  // bound of 10.
  EXPECT_EQ(ClaimChips(chips, 1'000'000'000'000'000, ChipFlag::ToArea, 4, 10, &room).made.size(),
            9);
}

// Unlike the hall's look, an amount above the scale gets face 1 as well. If a value stands twice,
// the first position wins.
TEST(AreaChipMath, ADiceChipShowsTheFaceOfItsBetValueElseTheFirst) {
  const BetList room = Dice({100, 500, 1'000, 5'000});
  const std::pair<int64_t, int> cases[] = {{100, 1}, {500, 2}, {5'000, 4}, {750, 1}, {50'000, 1}};
  for (const auto& [amount, face] : cases) EXPECT_EQ(BetValueLook(amount, room), face) << amount;
  EXPECT_EQ(BetValueLook(500, Dice({500, 500, 1'000, 5'000})), 1);
}

// The same rule as in the halls with a factor of 40: chip 2 starts at 40 * 100 = 4'000 and chip 4
// at 40 * 1'000 = 40'000. Four values end at chip 4; with a fifth, chip 5 starts at 40 * 5'000 =
// 200'000.
TEST(AreaChipMath, TheDiceDefaultChipIsPickedFromFortyTimesAValue) {
  const BetList table = Dice({100, 500, 1'000, 5'000});
  const std::pair<int64_t, int> cases[] = {
      {99, 0}, {100, 1}, {3'999, 1}, {4'000, 2}, {19'999, 2}, {20'000, 3}, {40'000, 4},
  };
  for (const auto& [money, chip] : cases) EXPECT_EQ(DefaultChip(money, table, 40), chip) << money;
  const BetList hall = Scale({100, 500, 1'000, 5'000, 10'000});
  EXPECT_EQ(DefaultChip(199'999, hall, 40), 4);
  EXPECT_EQ(DefaultChip(200'000, hall, 40), 5);
  EXPECT_EQ(DefaultChip(40'000, hall, 40), 4);
}

}  // namespace
}  // namespace meja
