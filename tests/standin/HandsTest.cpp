/*
 * Checks the rules that the card and domino tables share, by calling the ranking and pot functions
 * directly with no server or client. Hands are written as short texts and turned into tiles or
 * cards. The order of hands is tested through their strength: each list runs from best to worst,
 * and comparing neighbours is enough to prove the whole order. The last test splits bets into pots
 * and then awards one of them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "standin/Tables/HoldemHands.h"
#include "standin/Tables/Pots.h"
#include "standin/Tables/QiuQiuHands.h"

namespace meja::standin {
namespace {

// "06 15" are the tiles 0|6 and 1|5.
std::vector<int> Tiles(std::string_view pips) {
  std::vector<int> tiles;
  // Each tile takes three characters, two digits and a space. The last one needs no space, as the
  // step then just passes the end.
  for (std::size_t i = 0; i < pips.size(); i += 3) {
    tiles.push_back(Tile(pips[i] - '0', pips[i + 1] - '0'));
  }
  return tiles;
}

struct Ranked {
  const char* hand;
  int type;
};

TEST(StandInHands, QiuQiuHandsFallInThisOrder) {
  const Ranked hands[] = {
      {"06 15 24 33", kSixDevils},  {"66 55 44 33", kTwinCards}, {"00 11 22 33", kTwinCards},
      {"00 01 02 15", kSmallCards}, {"66 56 46 15", kBigCards},  {"66 34 45 00", kQiuQiu},
      {"56 35 01 26", kQiuQiu},     {"01 34 66 56", 8},          {"00 01 03 06", 9},
  };
  for (const Ranked& ranked : hands) {
    EXPECT_EQ(RankTiles(Tiles(ranked.hand)).type, ranked.type) << ranked.hand;
  }
  const char* const falling[] = {
      "06 15 24 33", "66 55 44 33", "00 11 22 33", "00 01 02 15",
      "66 56 46 15", "66 34 45 00", "56 35 01 26",
      "01 26 02 15",  // Nine and eight.
      "11 34 01 06",  // Nine and seven, with a twin.
      "56 26 01 06",  // The same without.
      "01 06 45 46",  // The same, the better pair second, with a lesser best tile.
      "66 06 55 44",  // Eight and eight.
  };
  for (std::size_t i = 1; i < std::size(falling); ++i) {
    EXPECT_GT(RankTiles(Tiles(falling[i - 1])).strength, RankTiles(Tiles(falling[i])).strength)
        << falling[i];
  }
}

TEST(StandInHands, QiuQiuFindsTheBestPairingAndCyclesThroughAll) {
  const std::vector<int> dealt = Tiles("01 66 25 34");
  // The better pair comes first: 3|4 with 6|6 makes nineteen, so nine, and 0|1 with 2|5 makes
  // eight.
  EXPECT_EQ(BestPairing(dealt), Tiles("34 66 01 25"));
  EXPECT_EQ(NextPairing(dealt), Tiles("01 25 34 66"));
  // Four tiles can be paired in three ways, so three steps must lead back to the dealt order
  // exactly.
  EXPECT_EQ(NextPairing(NextPairing(NextPairing(dealt))), dealt);
}

TEST(StandInHands, HoldemHandsFallInThisOrderWithTheirBestFive) {
  const struct {
    const char* seven;
    int type;
    const char* best;
  } falling[] = {
      {"As Ks Qs Js Ts 9s Ah", kRoyalFlush, "As Ks Qs Js Ts"},
      {"9h 8h 7h 6h 5h Ah Td", kStraightFlush, "9h 8h 7h 6h 5h"},
      {"Ac 2c 3c 4c 5c 6d Kc", kStraightFlush, "Ac 2c 3c 4c 5c"},
      {"7c 7d 7h 7s 2c 2d Kh", kFourOfAKind, "7c 7d 7h 7s Kh"},
      {"9c 9d 9h Ac Ad 3s 3h", kFullHouse, "9c 9d 9h Ac Ad"},
      {"8c 8d 8h Ac Ad Ks 2h", kFullHouse, "8c 8d 8h Ac Ad"},
      {"Kd 9d 7d 4d 3d 2d Ac", kFlush, "Kd 9d 7d 4d 3d"},
      {"Ac Kd Qh Js Tc 9d 2h", kStraight, "Ac Kd Qh Js Tc"},
      {"Ac 2d 3h 4s 5c 6d Kh", kStraight, "2d 3h 4s 5c 6d"},
      {"Ac 2d 3h 4s 5c 9d Kh", kStraight, "Ac 2d 3h 4s 5c"},
      {"Qc Qd Qh As 9c 4d 2h", kThreeOfAKind, "Qc Qd Qh As 9c"},
      {"Jc Jd 8h 8s 4c 4d Ah", kTwoPairs, "Jc Jd 8h 8s Ah"},
      {"Jc Jd 8h 8s 4c 3d Kh", kTwoPairs, "Jc Jd 8h 8s Kh"},
      {"2c 2d Ah Ks 9c 7d 4h", kOnePair, "2c 2d Ah Ks 9c"},
      {"Qc Kd Ah 2s 3c 8d 7h", kHighCard, "Ah Kd Qc 8d 7h"},
  };
  int64_t above = INT64_MAX;
  for (const auto& expected : falling) {
    SCOPED_TRACE(expected.seven);
    const HoldemHand hand = RankCards(Cards(expected.seven));
    EXPECT_EQ(hand.type, expected.type);
    EXPECT_TRUE(std::ranges::is_permutation(hand.best, Cards(expected.best)));
    // The exchange keeps this strength for the next row and returns the previous one, which must
    // be higher.
    EXPECT_LT(hand.strength, std::exchange(above, hand.strength));
  }
  // Suits do not count, nor do the two lowest of the seven cards.
  EXPECT_EQ(RankCards(Cards("Ac Ad Kh Qs 9c 3d 2h")).strength,
            RankCards(Cards("Ah As Kd Qc 9d 5h 4s")).strength);
}

TEST(StandInHands, SidePotsKeepDeadMoneyAndSplitOddChips) {
  // Chips without a seat stay in the pots but cannot win. Up to 100, five bets give 500. Above
  // that, seats 4 and 2 add 201 each and the seatless bets 50 and 300, which makes 752.
  std::vector<Pot> pots = BuildPots({{4, 301}, {1, 100}, {2, 301}, {kNoSeat, 150}, {kNoSeat, 400}});
  ASSERT_EQ(pots.size(), 2u);
  EXPECT_EQ(pots[0].amount, 500);
  EXPECT_EQ(pots[0].contenders, (std::vector{4, 1, 2}));
  EXPECT_EQ(pots[1].amount, 752);
  EXPECT_EQ(pots[1].contenders, (std::vector{4, 2}));

  // All three rank alike, so 500 splits into 166 each with two chips over, which go to the first
  // two.
  Award(pots[0], [](int) { return 7; });
  ASSERT_EQ(pots[0].shares.size(), 3u);
  EXPECT_EQ(pots[0].shares[1].amount, 167);
  EXPECT_EQ(pots[0].shares[2].amount, 166);
}

}  // namespace
}  // namespace meja::standin
