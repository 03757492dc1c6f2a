// The five stages that the dice board's points climb, and their claims.
#include "MonopolyTest.h"

namespace meja {
namespace {

class BoardStages : public MonopolyTest {
 protected:
  static constexpr auto kClaim = "Monopoly.getStageReward";

  Node Column(int stage) { return Widget(Format("MonopolyView/Stages/Column_%s", stage)); }
  bool IsGlowing(int stage) {
    return IsShown(Format("MonopolyView/Stages/Column_%s/RwdLight", stage));
  }
};

TEST_F(BoardStages, ShowWhatEachStageGivesWhichMayBeClaimedAndWhereThePlayerStands) {
  server.Answer(kIndex, Json::Parse(R"({
    "act_time": "06-01 00:00 ~ 06-30 23:59", "pass_starting_score": 100,
    "play": {"num": 1, "cnt": 3, "times": 0}, "lattice": 4, "dice": 2, "avail": 1,
    "latticeCfg": [null, null, {"type": 1, "icon": "gold_small", "num": 20000},
                   {"type": 99, "icon": "mystery", "num": 5}],
    "score": "420", "userStage": 2,
    "stageStatus": {"1": 1, "2": 2, "3": 0, "4": "1", "5": 0},
    "stageReward": [{"gift": 0, "score": 100, "num": 50000}, {"gift": 0, "score": 300, "num": 100000},
                    {"gift": 7, "score": 600, "num": 0}, {"gift": 0, "score": 1000, "num": 300000},
                    {"gift": 0, "score": 1500, "num": 1000000}]})"));
  OpenBoard();
  // The cells come as a list indexed by their number; one of a kind unknown shows no amount.
  EXPECT_EQ(Label("MonopolyView/Board/Map_2/Num"), "20,000");
  EXPECT_FALSE(IsShown("MonopolyView/Board/Map_3/Num"));
  EXPECT_EQ(Widget("MonopolyView/Board/Map_3/Icon").Sprite(), "unknown");
  EXPECT_EQ(PieceCell(), 4);
  EXPECT_EQ(Label("MonopolyView/NumIntegral"), "420");
  EXPECT_EQ(Label("MonopolyView/Board/BackActivityTime"),
            Format(_txt("活动时间：%s"), "06-01 00:00 ~ 06-30 23:59"));
  const struct {
    int stage;
    bool isGlowing, isGift;
    const char* gold;
  } cases[] = {{1, true, false, "50,000"},
               {2, false, false, "100,000"},
               {3, false, true, ""},
               {4, true, false, "300,000"},
               {5, false, false, "1,000,000"}};
  for (const auto& [stage, isGlowing, isGift, gold] : cases) {
    EXPECT_EQ(IsGlowing(stage), isGlowing) << stage;
    EXPECT_EQ(IsShown(Format("MonopolyView/Stages/Column_%s/Label", stage)), !isGlowing) << stage;
    EXPECT_EQ(IsShown(Format("MonopolyView/Stages/Column_%s/IconGift", stage)), isGift) << stage;
    if (!isGift) {
      EXPECT_EQ(Label(Format("MonopolyView/Stages/Column_%s/IconGold/Num", stage)), gold) << stage;
    }
  }
  EXPECT_EQ(Label("MonopolyView/Stages/Column_2/Label"), "300");
  EXPECT_EQ(Label("MonopolyView/Stages/Column_3/Label"), "600");
  // The marker stands over the second column, 131 above the line.
  const Vec2 mark = Widget("MonopolyView/Stages/YourMark").LocalPosition();
  EXPECT_NEAR(mark.x, Column(2).LocalPosition().x, 0.5);
  EXPECT_NEAR(mark.y - Widget("MonopolyView/Stages/Base").LocalPosition().y, 131, 0.5);
  Shot("monopoly-stages");
}

TEST_F(BoardStages, AClaimPaysOnceAndARefusalChangesNothing) {
  StandOn(1, 2);
  standing().score = 350;
  OpenBoard();
  EXPECT_TRUE(IsGlowing(1));
  EXPECT_TRUE(IsGlowing(2));
  EXPECT_FALSE(IsGlowing(3));

  server.Refuse(kClaim, 1, "This reward cannot be claimed now.");
  Tap("MonopolyView/Stages/Column_1/RwdLight/BtnRwd");
  Advance(1s);
  DismissAlert();
  EXPECT_TRUE(IsGlowing(1));
  server.Restore(kClaim);

  const int64_t before = server.gold();
  Tap("MonopolyView/Stages/Column_1/RwdLight/BtnRwd");
  Advance(500ms);
  EXPECT_EQ(server.LastParams(kClaim)["stage"].Int(), 1);
  SeeReward();
  EXPECT_EQ(server.gold(), before + 50'000);
  ExpectGoldIsTheLedgers();
  EXPECT_FALSE(IsGlowing(1));
  EXPECT_EQ(Label("MonopolyView/Stages/Column_1/Label"), "100");
  EXPECT_TRUE(IsGlowing(2));
  EXPECT_TRUE(Config().reddottips.IsOn("monopoly"));
}

TEST_F(BoardStages, AClaimAnsweredAfterTheClosePaysAndPutsOutTheRedDot) {
  StandOn(1, 2);
  standing().score = 120;
  standing().thrownToday = standin::Monopoly::kFreeThrowsADay;
  OpenBoard();
  EXPECT_TRUE(Config().reddottips.IsOn("monopoly"));
  server.Delay(kClaim, 2s);
  const int64_t before = server.gold();
  Tap("MonopolyView/Stages/Column_1/RwdLight/BtnRwd");
  Advance(100ms);
  Back();
  Advance(3s);
  EXPECT_EQ(server.gold(), before + 50'000);
  ExpectGoldIsTheLedgers();
  EXPECT_FALSE(Config().reddottips.IsOn("monopoly"));
  EXPECT_FALSE(IsShown("BtnMonopoly/RedDot"));
}

}  // namespace
}  // namespace meja
