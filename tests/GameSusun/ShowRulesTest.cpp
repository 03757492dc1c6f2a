// The pure rules of the Susun comparison show: how a game over is read, how scores read, and
// where a gun points.
#include <gtest/gtest.h>

#include "GameSusun/EffectControl.h"
#include "GameSusun/SeatBanners.h"
#include "GameSusun/SusunResult.h"

namespace meja::susun {
namespace {

TEST(SusunShowRules, AScoreShowsItsSignAndASecondScoreInBrackets) {
  // A zero second score drops its brackets, while a zero first score still shows, with a plus: 0
  // and -3 read +0(-3).
  EXPECT_EQ(FormatRowScore(1, 2), "+1(+2)");
  EXPECT_EQ(FormatRowScore(-1, 0), "-1");
  EXPECT_EQ(FormatRowScore(0, -3), "+0(-3)");
  EXPECT_EQ(FormatTotal(0), "+0");
  EXPECT_EQ(FormatTotal(-3), "-3");
}

TEST(SusunShowRules, AGunTurnsTowardsItsVictimAndFacesLeftByMirroring) {
  struct Case {
    const char* what;
    Vec2 victim;
    // Degrees from straight up, counterclockwise positive: a victim to the right gives a negative
    // angle, one to the left a positive one.
    double rotation;
    // True unless the victim is to the right; straight above counts as mirrored.
    bool mirrored;
  };
  const Case kCases[] = {
      {"straight above", {0, 100}, 0, true},
      {"above to the right", {100, 100}, -45, false},
      {"below to the right", {100, -100}, -135, false},
      {"below to the left", {-100, -100}, 135, true},
      {"level to the left", {-100, 0}, 90, true},
  };
  for (const Case& c : kCases) {
    const EffectControl::Aim aim = EffectControl::AimAt({0, 0}, c.victim);
    EXPECT_NEAR(aim.rotation, c.rotation, 1e-9) << c.what;
    EXPECT_EQ(aim.mirrored, c.mirrored) << c.what;
  }
}

TEST(SusunShowRules, AGameOverIsReadWithItsListsBoundedAndItsAbsentFieldsEmpty) {
  GameOverPushMsg push;
  push.set_calcu_process(VS_PROCESS_SHOT);
  PlayerInfo& full = *push.add_player_info();
  full.set_uid(7);
  full.set_seat_id(2);
  full.mutable_money_info()->set_user_money(900);
  full.mutable_money_info()->set_all_addmoney(-100);
  PokerData& cards = *full.mutable_poker_data();
  cards.set_special_type(3);
  cards.set_is_bust(true);
  for (int row = 0; row < 5; ++row) {
    PokerGroup& group = *cards.add_poker_group();
    group.set_poker_type(row + 1);
    group.set_scores1(row);
    group.set_scores2(-1);
  }
  // Fifty entries are more than kMostScoreEntries, so the reader must cut the list. It keeps the
  // front: entry 1 below is still shot 1.
  for (int shot = 0; shot < 50; ++shot) {
    ScoresInfo& score = *full.mutable_caclu_info()->add_shot_list();
    score.set_seat_id(shot % 4);
    score.set_shot_score_a(shot);
    score.set_shot_score_b(-shot);
  }
  PlayerInfo& bare = *push.add_player_info();
  // Only the uid is set. A protobuf number left out reads as 0, which is a real seat, so the
  // reader has to turn an absent seat into -1.
  bare.set_uid(8);

  const SusunResult read = SusunResult::From(push);
  EXPECT_EQ(read.calcuProcess, VS_PROCESS_SHOT);
  ASSERT_EQ(read.players.size(), 2u);
  const ResultPlayer& first = read.players[0];
  EXPECT_EQ(first.money, 900);
  EXPECT_EQ(first.change, -100);
  ASSERT_TRUE(first.hand);
  EXPECT_EQ(first.hand->specialType, 3);
  EXPECT_EQ(first.hand->isBust, true);
  EXPECT_EQ(first.hand->groups[2].pokerType, 3);
  // Group 2 was sent 2 and -1: a negative second score alone does not lose the row.
  EXPECT_TRUE(first.hand->groups[2].Won());
  EXPECT_FALSE(first.hand->groups[0].Won()) << "0 and -1";
  ASSERT_TRUE(first.lists);
  EXPECT_EQ(first.lists->shotList.size(), kMostScoreEntries);
  EXPECT_EQ(first.lists->shotList[1], (ScoreEntry{.seatId = 1, .shotScoreA = 1, .shotScoreB = -1}));
  // AtSeat points into read.players rather than at a copy, so the pointer is good only while that
  // vector stays unchanged.
  EXPECT_EQ(read.AtSeat(2), &first);

  const ResultPlayer& second = read.players[1];
  EXPECT_EQ(second.seatId, -1);
  EXPECT_FALSE(second.money);
  EXPECT_FALSE(second.hand) << "what the push leaves out, the hand keeps";
  EXPECT_FALSE(second.lists);
  EXPECT_EQ(read.AtSeat(-1), nullptr) << "a player without a seat is at none";
  // A player without money info still has his entry, with a change of 0.
  EXPECT_EQ(read.Changes()[1].change, 0);
}

}  // namespace
}  // namespace meja::susun
