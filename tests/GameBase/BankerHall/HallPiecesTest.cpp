// The hands' texts and places, the card rule of the Samgong hall, and the hit pool's counter->
#include <gtest/gtest.h>

#include "Common/Functions.h"
#include "Game99H/PokerHand.h"
#include "GameBase/BankerHall/HitPool.h"
#include "GameSakongH/PokerHand.h"
#include "Host/Scene/ViewManager.h"
#include "Support/ClientTest.h"

namespace meja {
namespace {

using HallHandTexts = ClientTest;
using PoolPageText = ClientTest;

// The first two tiles form one pair and the last two the other, and each scores the last digit of
// its pips: 6 + 7 = 13 gives 3, 4 + 5 gives 9. Reversed codes only swap the two scores. One bad or
// absent tile makes the whole text unknown, even if the other pair is complete.
TEST_F(HallHandTexts, QiuQiuPairsScoreInTheServersOrder) {
  const std::string unknown = Format(_txt("%s : %s"), "?", "?");
  const std::pair<std::vector<int>, std::string> cases[] = {
      {{6, 263, 4, 517}, Format(_txt("%s : %s"), 3, 9)},  // 0-6 1-6 | 0-4 2-3
      {{517, 4, 263, 6}, Format(_txt("%s : %s"), 9, 3)},  // never paired anew
      {{6, 263, 4, -1}, unknown},
      {{6, 263, 4}, unknown},
      {{6, 263, 4, 1799}, unknown},  // no such tile
  };
  for (const auto& [codes, text] : cases) EXPECT_EQ(game99h::PairPointsText(codes), text);
}

// Both halls start at 11, but Qiu Qiu ends at 15 and Samgong at 16, so 16 has a picture in one
// hall only. The extreme values must come back empty too: a lookup that subtracted 11 before
// checking the range would overflow on INT32_MIN.
TEST_F(HallHandTexts, EachHallNamesOnlyItsOwnSpecialHands) {
  EXPECT_EQ(game99h::SpecialHandSprite(11), "Special_QiuQiu");
  EXPECT_EQ(game99h::SpecialHandSprite(14), "Special_Twin");
  EXPECT_EQ(game99h::SpecialHandSprite(15), "Special_6666");
  EXPECT_EQ(game99h::SpecialHandSprite(16), "");
  EXPECT_EQ(game99h::SpecialHandSprite(10), "");
  EXPECT_EQ(sakongh::SpecialHandSprite(11), "Special_Sakong");
  EXPECT_EQ(sakongh::SpecialHandSprite(16), "Special_AAA");
  EXPECT_EQ(sakongh::SpecialHandSprite(17), "");
  EXPECT_EQ(sakongh::SpecialHandSprite(-1), "");
  EXPECT_EQ(sakongh::SpecialHandSprite(INT32_MIN), "");
  EXPECT_EQ(game99h::SpecialHandSprite(INT32_MIN), "");
  EXPECT_EQ(game99h::SpecialHandSprite(INT32_MAX), "");
}

// 0 is a real score and has to be told apart from the negative values, which stand for unknown
// points.
TEST_F(HallHandTexts, SamgongShowsTheServersPointsOrAQuestionMark) {
  EXPECT_EQ(sakongh::HandPointsText(7), Format(_txt("%s点"), 7));
  EXPECT_EQ(sakongh::HandPointsText(0), Format(_txt("%s点"), 0));
  EXPECT_EQ(sakongh::HandPointsText(-1), Format(_txt("%s点"), "?"));
  EXPECT_EQ(sakongh::HandPointsText(-7), Format(_txt("%s点"), "?"));
}

// The arguments are the number of cards and the place, counted from 1. Cards stand 54 apart around
// 0, so the first of two is at (1 - 1.5) * 54 = -27.
TEST_F(HallHandTexts, SamgongCardsStandInACentredRow) {
  EXPECT_EQ(sakongh::GetTransByIndex(1, 1).point, Vec2());
  EXPECT_EQ(sakongh::GetTransByIndex(2, 1).point, (Vec2{-27, 0}));
  EXPECT_EQ(sakongh::GetTransByIndex(2, 2).point, (Vec2{27, 0}));
  EXPECT_EQ(sakongh::GetTransByIndex(3, 1).point, (Vec2{-54, 0}));
  EXPECT_EQ(sakongh::GetTransByIndex(3, 2).point, Vec2());
  EXPECT_EQ(sakongh::GetTransByIndex(3, 3).point, (Vec2{54, 0}));
}

// The high byte is the suit and the low byte the rank. The usual rule refuses rank 1; AceRank::One
// turns it into 14 and still takes 14 itself, so both codes give the same face. Rank 0 and suit 5
// stay invalid.
TEST_F(HallHandTexts, TheSamgongHallsAceMayComeAsOne) {
  EXPECT_FALSE(DecodeCard(256 + 1));
  EXPECT_EQ(DecodeCard(256 + 1, kUsualSuits, AceRank::One), (CardFace{14, Suit::Hearts}));
  EXPECT_EQ(DecodeCard(4 * 256 + 14, kUsualSuits, AceRank::One), (CardFace{14, Suit::Diamonds}));
  EXPECT_EQ(DecodeCard(2 * 256 + 12, kUsualSuits, AceRank::One), (CardFace{12, Suit::Spades}));
  EXPECT_FALSE(DecodeCard(2 * 256 + 0, kUsualSuits, AceRank::One));
  EXPECT_FALSE(DecodeCard(5 * 256 + 1, kUsualSuits, AceRank::One));
}

// The defaults, 4 and 2, apply only to a field that was not set. A test for 0 instead of for
// presence would turn a share of 0 into 2.
TEST_F(PoolPageText, AnAbsentFeeOrShareTakesItsDefault) {
  PoolPage page;
  EXPECT_EQ(PoolRulesText(page), Format(_txt(PoolRulesKey()), 4, 2));
  page.fee = 5;
  EXPECT_EQ(PoolRulesText(page), Format(_txt(PoolRulesKey()), 5, 2));
  page.share = 0;  // Present, though 0.
  EXPECT_EQ(PoolRulesText(page), Format(_txt(PoolRulesKey()), 5, 0));
}

class HitPoolCounterTest : public ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    bar = viewMgr().CreateBox("HitPoolCounter");
    counter.emplace(scope, bar);
  }
  // The counter works on the scope, and its label lives in the scene, so it is destroyed before
  // either is torn down.
  void TearDown() override {
    counter.reset();
    scope.Clear();
    ClientTest::TearDown();
  }

  // The counter groups its digits as every amount does.
  int64_t Shown() {
    std::string digits = Label("hitPool/hitLabel");
    // stoll stops at the first character that is no digit, so a mark left in would cut a grouped
    // 1000 down to 1.
    std::erase(digits, GroupMark());
    return std::stoll(digits);
  }

  // Each value that the label shows on the way.
  std::vector<int64_t> CountTo(int64_t amount) {
    counter->SetHitPoolChips(amount);
    std::vector<int64_t> shown;
    // The frame limit ends the loop if the counter stalls short of the amount. The first reading
    // comes before any frame, because SetHitPoolChips already takes the first step itself.
    for (int frame = 0; frame < 2'000 && (shown.empty() || shown.back() != amount); ++frame) {
      if (shown.empty() || shown.back() != Shown()) shown.push_back(Shown());
      Frame();
    }
    // Matters only when the limit ended the loop: the last frame may have changed the label after
    // it was read.
    if (shown.back() != Shown()) shown.push_back(Shown());
    return shown;
  }

  Scope scope;
  Node bar;
  std::optional<HitPoolCounter> counter;
};

// A step is a tenth of the way left, rounded up, so a way of 5 moves by 1. Growth leaves the
// lights off; they belong to payouts.
TEST_F(HitPoolCounterTest, CountsUpASmallGrowthOneByOne) {
  counter->InitHitPool(1000);
  EXPECT_EQ(CountTo(1005), (std::vector<int64_t>{1001, 1002, 1003, 1004, 1005}));
  EXPECT_FALSE(IsShown("hitPool/hitLight1"));
}

TEST_F(HitPoolCounterTest, APayoutFlashesTheLightsForASecondWhileItCountsDown) {
  counter->InitHitPool(50'000);
  counter->SetHitPoolChips(40'000);
  EXPECT_TRUE(IsShown("hitPool/hitLight1"));
  EXPECT_TRUE(IsShown("hitPool/hitLight2"));
  int64_t last = 50'000;
  int steps = 0;
  while (Shown() != 40'000 && steps < 1'000) {
    Frame();
    // The whole way is 10'000, so no step may exceed 1'000, and the count therefore needs at least
    // the ten steps checked below.
    EXPECT_LE(last - Shown(), 1'000);
    EXPECT_LE(Shown(), last);
    last = Shown();
    ++steps;
  }
  EXPECT_EQ(Shown(), 40'000);
  EXPECT_GE(steps, 10);
  Advance(1100ms);
  EXPECT_FALSE(IsShown("hitPool/hitLight1"));
  EXPECT_FALSE(IsShown("hitPool/hitLight2"));
}

TEST_F(HitPoolCounterTest, TheSameAmountDoesNothingAndANewOneRestartsFromWhereItStood) {
  counter->InitHitPool(1000);
  counter->SetHitPoolChips(1000);
  EXPECT_FALSE(IsShown("hitPool/hitLight1"));
  counter->SetHitPoolChips(900'000);
  Frame();
  Frame();
  const int64_t reached = Shown();
  EXPECT_GT(reached, 1000);
  EXPECT_LT(reached, 900'000);
  counter->SetHitPoolChips(2000);  // A payout now, from where it stood.
  EXPECT_LT(Shown(), reached);
  // The payout's first step falls within the call and starts at the value on the label, not at the
  // old target of 900'000. Adding 9 rounds the tenth up: a way of 21 allows (21 + 9) / 10 = 3.
  EXPECT_LE(reached - Shown(), (reached - 2000 + 9) / 10);
  EXPECT_TRUE(IsShown("hitPool/hitLight1"));
  EXPECT_EQ(CountTo(2000).back(), 2000);

  counter->SetHitPoolChips(700'000);
  Frame();
  // Setting the pool outright must also stop the count towards 700'000; otherwise the label would
  // leave 3 during the next second.
  counter->InitHitPool(3);  // A table sync.
  EXPECT_EQ(Shown(), 3);
  Advance(1s);
  EXPECT_EQ(Shown(), 3);
}

}  // namespace
}  // namespace meja
