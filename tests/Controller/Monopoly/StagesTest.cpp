// The five stages that the dice board's points climb, and their claims.
#include "MonopolyTest.h"

namespace meja {
namespace {

class BoardStages : public MonopolyTest {
 protected:
  static constexpr auto kClaim = "Monopoly.getStageReward";

  // Stages count from 1 to 5, as do the columns' names and the keys of stageStatus.
  Node Column(int stage) { return Widget(Format("MonopolyView/Stages/Column_%s", stage)); }
  // RwdLight holds both the glow and the claim button, so a column that does not glow has nothing
  // to tap.
  bool IsGlowing(int stage) {
    return IsShown(Format("MonopolyView/Stages/Column_%s/RwdLight", stage));
  }
};

TEST_F(BoardStages, ShowWhatEachStageGivesWhichMayBeClaimedAndWhereThePlayerStands) {
  // The cells come as a list indexed by their number.
  server.Answer(kIndex, Json::Parse(R"({
    "act_time": "12-01 00:00 ~ 12-31 23:59", "pass_starting_score": 100,
    "play": {"num": 1, "cnt": 3, "times": 0}, "lattice": 4, "dice": 2, "avail": 1,
    "latticeCfg": [null, null,
      {"type": 1, "icon": "gold_small", "num": 20000}, {"type": 3, "icon": "score", "num": 50},
      {"type": 2, "icon": "sortcard", "num": 2}, {"type": 8, "icon": "ad_gold", "num": 50000},
      {"type": 5, "icon": "horn", "num": 3}, {"type": 1, "icon": "gold_big", "num": 100000},
      {"type": 4, "icon": "red_packet", "num": 1}, {"type": 3, "icon": "score", "num": 100},
      {"type": 10, "icon": "gift_rose", "num": 1}, {"type": 6, "icon": "remi_note", "num": 2},
      {"type": 1, "icon": "gold_small", "num": 30000}, {"type": 9, "icon": "ad_score", "num": 80},
      {"type": 7, "icon": "gaple_note", "num": 2}, {"type": 3, "icon": "score", "num": 30},
      {"type": 1, "icon": "gold_big", "num": 200000}, {"type": 5, "icon": "horn", "num": 1},
      {"type": 2, "icon": "sortcard", "num": 1}, {"type": 1, "icon": "gold_small", "num": 50000},
      {"type": 3, "icon": "score", "num": 60}],
    "score": "420", "userStage": 2,
    "stageStatus": {"1": 1, "2": 2, "3": 0, "4": "1", "5": 0},
    "stageReward": [{"gift": 0, "score": 100, "num": 50000}, {"gift": 0, "score": 300, "num": 100000},
                    {"gift": 7, "score": 600, "num": 0}, {"gift": 0, "score": 1000, "num": 300000},
                    {"gift": 0, "score": 1500, "num": 1000000}]})"));
  OpenBoard();
  EXPECT_EQ(Label("MonopolyView/Board/Map_2/Num"), Figures("20,000"));
  // Goods that are counted show "X" and their number, whereas gold shows the plain amount.
  EXPECT_EQ(Label("MonopolyView/Board/Map_4/Num"), "X2");
  EXPECT_EQ(Widget("MonopolyView/Board/Map_10/Icon").Sprite(), "gift_rose");
  EXPECT_EQ(PieceCell(), 4);
  EXPECT_EQ(Label("MonopolyView/NumIntegral"), "420");
  EXPECT_EQ(Label("MonopolyView/Board/BackActivityTime"),
            Format(_txt("活动时间：%s"), "12-01 00:00 ~ 12-31 23:59"));
  const struct {
    int stage;
    bool isGlowing, isGift;
    const char* gold;
  } cases[] = {{1, true, false, "50,000"},
               {2, false, false, "100,000"},
               {3, false, true, ""},
               {4, true, false, "300,000"},
               {5, false, false, "1,000,000"}};
  // The glow follows stageStatus and not the score: stage 4 glows with status 1 although 420 is
  // short of its 1000. Statuses 0 and 2 both leave the column plain with its threshold label. A
  // reward with a gift number, 7 at stage 3, shows the gift icon in place of a gold amount.
  for (const auto& [stage, isGlowing, isGift, gold] : cases) {
    EXPECT_EQ(IsGlowing(stage), isGlowing) << stage;
    EXPECT_EQ(IsShown(Format("MonopolyView/Stages/Column_%s/Label", stage)), !isGlowing) << stage;
    EXPECT_EQ(IsShown(Format("MonopolyView/Stages/Column_%s/IconGift", stage)), isGift) << stage;
    if (!isGift) {
      EXPECT_EQ(Label(Format("MonopolyView/Stages/Column_%s/IconGold/Num", stage)), Figures(gold))
          << stage;
    }
  }
  // A claimable stage keeps its threshold in sight, under its glow.
  EXPECT_EQ(Label("MonopolyView/Stages/Column_1/RwdLight/Score"), "100");
  EXPECT_EQ(Label("MonopolyView/Stages/Column_4/RwdLight/Score"), "1000");
  EXPECT_EQ(Label("MonopolyView/Stages/Column_2/Label"), "300");
  EXPECT_EQ(Label("MonopolyView/Stages/Column_3/Label"), "600");
  // The marker stands over the second column, 131 above the line.
  const Vec2 mark = Widget("MonopolyView/Stages/YourMark").LocalPosition();
  EXPECT_NEAR(mark.x, Column(2).LocalPosition().x, 0.5);
  EXPECT_NEAR(mark.y - Widget("MonopolyView/Stages/Base").LocalPosition().y, 131, 0.5);
  Shot("monopoly-stages");
}

// A cell that the answer leaves out, or whose picture or kind this client does not know, is
// drawn plain: no placeholder picture, and its amount only where its kind has one.
TEST_F(BoardStages, ACellWithoutAKnownPictureIsDrawnPlain) {
  // Here the cells come as an object keyed by their number, the other form the board must accept.
  // Cell 3 has an unknown picture but a known kind, cell 4 the reverse, and cell 5 is left out.
  // The stage rewards are absent too, and the board must still open.
  server.Answer(kIndex, Json::Parse(R"({
    "act_time": "12-01 00:00 ~ 12-31 23:59", "lattice": 1, "dice": 2, "avail": 1,
    "latticeCfg": {"2": {"type": 1, "icon": "gold_small", "num": 20000},
                   "3": {"type": 1, "icon": "mystery", "num": 5000},
                   "4": {"type": 99, "icon": "score", "num": 5}},
    "score": "0", "userStage": 0, "stageStatus": {}})"));
  OpenBoard();
  const struct {
    int cell;
    bool hasIcon;
    const char* num;
  } cases[] = {{2, true, "20,000"}, {3, false, "5,000"}, {4, true, ""}, {5, false, ""}};
  for (const auto& [cell, hasIcon, num] : cases) {
    const std::string icon = Format("MonopolyView/Board/Map_%s/Icon", cell);
    // Either way of being plain will do: the icon may be hidden, or shown without a sprite.
    EXPECT_EQ(IsShown(icon) && !Widget(icon).Sprite().empty(), hasIcon) << cell;
    const std::string amount = Format("MonopolyView/Board/Map_%s/Num", cell);
    // A hidden amount counts as an empty one, so the label is read only when it is shown.
    EXPECT_EQ(IsShown(amount) ? Label(amount) : "", Figures(num)) << cell;
  }
}

TEST_F(BoardStages, AClaimPaysOnceAndARefusalChangesNothing) {
  StandOn(1, 2);
  // 350 points light the first two stages and leave the third dark, so one claim can be seen to
  // change its own column and no other.
  standing().score = 350;
  OpenBoard();
  EXPECT_TRUE(IsGlowing(1));
  EXPECT_TRUE(IsGlowing(2));
  EXPECT_FALSE(IsGlowing(3));

  // The refusal must leave the glow, and with it the button, or the claim could not be tried again
  // below.
  server.Refuse(kClaim, 1, "This reward cannot be claimed now.");
  Tap("MonopolyView/Stages/Column_1/RwdLight/BtnRwd");
  Advance(1s);
  DismissAlert();
  EXPECT_TRUE(IsGlowing(1));
  server.Restore(kClaim);

  // Taken after the refused try, so the sum below covers the one claim that went through.
  const int64_t before = server.gold();
  Tap("MonopolyView/Stages/Column_1/RwdLight/BtnRwd");
  Advance(500ms);
  EXPECT_EQ(server.LastParams(kClaim)["stage"].Int(), 1);
  SeeReward();
  EXPECT_EQ(server.gold(), before + 50'000);
  ExpectGoldIsTheLedgers();
  EXPECT_FALSE(IsGlowing(1));
  // The threshold label, hidden while the column glowed, returns once the reward is paid.
  EXPECT_EQ(Label("MonopolyView/Stages/Column_1/Label"), "100");
  EXPECT_TRUE(IsGlowing(2));
  // Stage 2 still waits to be claimed, so the dot must outlast the first claim.
  EXPECT_TRUE(Config().reddottips.IsOn("monopoly"));
  Shot("monopoly-stage-claimed");
}

TEST_F(BoardStages, AClaimAnsweredAfterTheClosePaysAndPutsOutTheRedDot) {
  StandOn(1, 2);
  standing().score = 120;
  // With the day's free throws used up and 120 points reaching the first stage, that one claim is
  // what keeps the dot lit. Were a throw left, the dot could stay on after the claim and the last
  // two checks would prove nothing.
  standing().thrownToday = standin::Monopoly::kFreeThrowsADay;
  OpenBoard();
  EXPECT_TRUE(Config().reddottips.IsOn("monopoly"));
  // The board closes 100 ms after the tap and the answer comes at about 2 s, so the payment and
  // the dot must be handled without the view.
  server.Delay(kClaim, 2s);
  const int64_t before = server.gold();
  Tap("MonopolyView/Stages/Column_1/RwdLight/BtnRwd");
  Advance(100ms);
  Back();
  Advance(3s);
  EXPECT_EQ(server.gold(), before + 50'000);
  ExpectGoldIsTheLedgers();
  EXPECT_FALSE(Config().reddottips.IsOn("monopoly"));
  // The lobby's own widget is checked besides the flag, since it must be redrawn although the
  // board is gone.
  EXPECT_FALSE(IsShown("BtnMonopoly/RedDot"));
}

}  // namespace
}  // namespace meja
