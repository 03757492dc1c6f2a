// Throwing the die on the dice board: the walk round the ring, the cell's reward, and the answer
// that comes before, after or without the walk.
#include "Host/Scene/Markup.h"
#include "MonopolyTest.h"

namespace meja {
namespace {

class DiceBoard : public MonopolyTest {
 protected:
  std::string ThrowsLeft(int throws) {
    return StripMarkup(Format(_txt("剩余次数[67fd01]%s[-]次"), throws));
  }
};

TEST(DiceBoardRules, TheRingWrapsAtTheStartAndThePieceLooksBackOnCellsEightToSeventeen) {
  const struct {
    int step, cell;
    bool isMirrored;
  } cases[] = {{1, 1, false},   {7, 7, false},   {8, 8, true},   {17, 17, true},
               {18, 18, false}, {20, 20, false}, {21, 1, false}, {22, 2, false}};
  for (const auto& [step, cell, isMirrored] : cases) {
    EXPECT_EQ(monopoly::CellOf(step), cell) << step;
    EXPECT_EQ(monopoly::IsMirrored(step), isMirrored) << step;
  }
  EXPECT_EQ(monopoly::NumberLabel(1, 20'000), Figures("20,000"));
  EXPECT_EQ(monopoly::NumberLabel(3, 50), "50");
  EXPECT_EQ(monopoly::NumberLabel(5, 3), "X3");
  EXPECT_EQ(monopoly::NumberLabel(10, 1), "");
  const auto state =
      monopoly::BoardState::Read(Json::Parse(R"({"lattice": "7", "dice": 9, "avail": "many"})"));
  EXPECT_EQ(state.lattice, 7);
  EXPECT_EQ(state.dice, 6);
  EXPECT_EQ(state.avail, 0);
}

TEST_F(DiceBoard, AThrowFromTheLobbyMovesThePieceAndPaysItsCell) {
  StandOn(1, 1);
  OpenBoard();
  Shot("monopoly-board");
  EXPECT_EQ(PieceCell(), 1);
  EXPECT_EQ(Label("MonopolyView/CountWin"), ThrowsLeft(3));
  EXPECT_EQ(Label("MonopolyView/Board/Map_2/Num"), Figures("20,000"));
  EXPECT_EQ(Label("MonopolyView/Board/Map_5/Num"), Figures("50,000"));
  EXPECT_EQ(Label("MonopolyView/Board/Map_6/Num"), "X3");
  EXPECT_FALSE(IsShown("MonopolyView/Board/Map_10/Num"));
  EXPECT_EQ(Widget("MonopolyView/Board/Map_10/Icon").Get("atlas").Text(), "award");
  const int64_t before = server.gold();
  Tap("MonopolyView/BtnGo");
  Advance(200ms);
  EXPECT_TRUE(IsShown("MonopolyView/DicePlay"));
  EXPECT_TRUE(IsShown("MonopolyView/TouchMask"));
  Advance(ThrowTime(1));
  EXPECT_FALSE(IsShown("MonopolyView/TouchMask"));
  EXPECT_EQ(Widget("MonopolyView/DicePlay").Sprite(), "end_1");
  SeeReward();
  EXPECT_EQ(PieceCell(), 2);
  EXPECT_EQ(server.gold(), before + 20'000);
  ExpectGoldIsTheLedgers();
  EXPECT_EQ(Label("MonopolyView/CountWin"), ThrowsLeft(2));
  EXPECT_EQ(Widget("MonopolyView/BtnGo").Sprite(), "btn_go_green");
  Shot("monopoly-board-thrown");
  EXPECT_EQ(server.LastParams(kThrow), Json::Object());
  CloseBoard();
  EXPECT_FALSE(IsShown("MonopolyView"));
}

TEST_F(DiceBoard, AThrowPastTheStartEndsOnCellTwoAndTurnsThePieceOnTheWay) {
  StandOn(18, 4);
  OpenBoard();
  EXPECT_EQ(PieceCell(), 18);
  EXPECT_FALSE(IsMirrored());
  Tap("MonopolyView/BtnGo");
  // After the roll, a second's pause and the highlight's pass, the hops begin.
  Advance(Duration(kRollSeconds + 1 + 0.4 + 0.5));
  std::vector<bool> facing;
  for (int hop = 0; hop < 4; ++hop) {
    Advance(600ms);
    facing.push_back(IsMirrored());
  }
  EXPECT_EQ(facing, (std::vector<bool>{false, false, false, false}));
  AdvanceUntil([&] { return IsShown("RewardEffectView"); });
  EXPECT_EQ(PieceCell(), 2);
  // Passing the start brings its points, shown beside the cell's gold.
  EXPECT_TRUE(AdvanceUntil([&] { return Sees(Format(_txt("%s积分"), 100)); }, 3s));
  EXPECT_EQ(Widget("RewardEffectView/Items").Children().size(), 2u);
  Advance(400ms);  // The pop-up's strip has opened.
  Shot("monopoly-board-passed-start");
  SeeReward();
  EXPECT_EQ(standing().score, 100);
  EXPECT_EQ(Label("MonopolyView/NumIntegral"), "100");

  // Walking down the right side the piece looks back.
  StandOn(2, 6);
  CloseBoard();
  OpenBoard();
  Throw(6);
  EXPECT_EQ(PieceCell(), 8);
  EXPECT_TRUE(IsMirrored());
}

TEST_F(DiceBoard, TheResultWaitsForTheWalkAndForTheAnswerWhicheverIsLast) {
  StandOn(1, 2);
  OpenBoard();
  // The answer comes first: the reward waits for the piece.
  Tap("MonopolyView/BtnGo");
  Advance(1s);
  EXPECT_FALSE(IsShown("RewardEffectView"));
  Advance(ThrowTime(2) - 1s + 100ms);
  EXPECT_TRUE(IsShown("RewardEffectView"));
  SeeReward();
  EXPECT_EQ(standing().score, 50);

  // The answer comes last: the tabs take taps again once the piece stops, but the die waits.
  standing().dice = 3;
  CloseBoard();
  OpenBoard();
  server.Delay(kThrow, 8s);
  Tap("MonopolyView/BtnGo");
  Advance(ThrowTime(3) + 100ms);
  EXPECT_FALSE(IsShown("MonopolyView/TouchMask"));
  EXPECT_FALSE(IsShown("RewardEffectView"));
  EXPECT_TRUE(TryTap(Widget("MonopolyView/BtnGo")));
  EXPECT_TRUE(TryTap(Widget("MonopolyView/Tabs/Tab_3")));
  Advance(200ms);
  EXPECT_EQ(server.Calls(kThrow), 2);
  EXPECT_TRUE(IsShown("MonopolyView/HelpPage"));
  AdvanceUntil([&] { return IsShown("RewardEffectView"); });
  EXPECT_EQ(PieceCell(), 6);
  EXPECT_EQ(server.Calls(kThrow), 2);
  SeeReward();
  ExpectGoldIsTheLedgers();
}

TEST_F(DiceBoard, ARefusedOrLostThrowWalksAndComesBackToTheHeldCell) {
  StandOn(1, 3);
  const int sorters = server.account().sortCards;
  OpenBoard();
  for (const bool isLost : {false, true}) {
    server.FailOrRefuse(kThrow, isLost, 1, "No throws left.");
    Tap("MonopolyView/BtnGo");
    Advance(ThrowTime(3) + 200ms);
    DismissAlert();
    EXPECT_FALSE(IsShown("RewardEffectView")) << isLost;
    EXPECT_EQ(PieceCell(), 1) << isLost;
    EXPECT_EQ(board().board().lattice, 1) << isLost;
    EXPECT_EQ(board().board().dice, 3) << isLost;
    EXPECT_TRUE(Widget("MonopolyView/BtnGo").IsEnabled()) << isLost;
    server.Restore(kThrow);
  }
  // The next throw goes from the same cell with the same die.
  Throw(3);
  SeeReward();
  EXPECT_EQ(PieceCell(), 4);
  EXPECT_EQ(standing().lattice, 4);
  // Its cell gives two Susun sorters.
  EXPECT_EQ(server.account().sortCards, sorters + 2);
  EXPECT_EQ(Player().trimtool, sorters + 2);
  ExpectGoldIsTheLedgers();
}

TEST_F(DiceBoard, AThrowAnsweredAfterTheCloseStillBringsItsReward) {
  // The answer comes after the close.
  StandOn(1, 1);
  OpenBoard();
  const int64_t before = Player().money;
  server.Delay(kThrow, 5s);
  Tap("MonopolyView/BtnGo");
  Advance(500ms);
  Back();
  Advance(6s);
  EXPECT_FALSE(IsShown("MonopolyView"));
  EXPECT_FALSE(IsShown("RewardEffectView"));
  EXPECT_EQ(Player().money, before + 20'000);
  ExpectGoldIsTheLedgers();
  EXPECT_EQ(board().board().lattice, 2);
  server.Restore(kThrow);

  // The answer has come, and the board closes while the piece still walks.
  OpenBoard();
  EXPECT_EQ(PieceCell(), 2);
  standing().dice = 5;  // Cell 7: 100,000 gold.
  CloseBoard();
  OpenBoard();
  Tap("MonopolyView/BtnGo");
  Advance(1s);
  Back();
  Advance(1s);
  EXPECT_EQ(Player().money, before + 120'000);
  ExpectGoldIsTheLedgers();
  EXPECT_TRUE(Config().reddottips.IsOn("monopoly"));
}

TEST_F(DiceBoard, AThrowAnsweredAfterAReopeningsLoadRedrawsTheBoardFromIt) {
  StandOn(18, 4);
  OpenBoard();
  server.Delay(kThrow, 4s);
  Tap("MonopolyView/BtnGo");
  Advance(500ms);
  Back();
  Advance(1s);
  // The reopening is answered with the board as it stood before the throw.
  server.Extend(kIndex, Json{{"lattice", 18}, {"score", 0}, {"userStage", 0}});
  OpenBoard();
  EXPECT_EQ(PieceCell(), 18);
  Advance(3s);
  ASSERT_GT(standing().score, 0);
  EXPECT_EQ(board().board().lattice, 2);
  EXPECT_EQ(PieceCell(), 2);
  EXPECT_EQ(Label("MonopolyView/NumIntegral"), std::to_string(standing().score));
  EXPECT_FALSE(IsShown("RewardEffectView"));
  ExpectGoldIsTheLedgers();
}

TEST_F(DiceBoard, WithNoThrowsLeftTheButtonTellsTheWinsAndTakesNoTap) {
  StandOn(1, 2);
  standing().thrownToday = standin::Monopoly::kFreeThrowsADay;
  Config().reddottips.Set("monopoly", 1);
  OpenBoard();
  EXPECT_EQ(Label("MonopolyView/CountWin"),
            StripMarkup(Format("%s [67fd01]%s/%s[-]", _txt("胜局数"), 0, 3)));
  EXPECT_FALSE(Widget("MonopolyView/BtnGo").IsEnabled());
  EXPECT_EQ(Widget("MonopolyView/BtnGo").Sprite(), "btn_go_grey");
  EXPECT_FALSE(TryTap(Widget("MonopolyView/BtnGo")));
  Shot("monopoly-board-no-throws");
  EXPECT_EQ(server.Calls(kThrow), 0);
}

TEST_F(DiceBoard, TheLastThrowPutsOutTheRedDotAndANewDayBringsThrowsAgain) {
  StandOn(1, 2);
  standing().thrownToday = standin::Monopoly::kFreeThrowsADay - 1;
  // Cells 3, 6 and 7: points, horns and gold, none of them a video bonus.
  server.State<standin::Monopoly>().nextDice = {3, 1, 2};
  OpenBoard();
  CloseBoard();
  EXPECT_TRUE(IsShown("BtnMonopoly/RedDot"));
  OpenBoard();
  // Midnight passes while the board is open: the throw is the new day's first.
  server.PassMidnight();
  Throw(2);
  SeeReward();
  EXPECT_EQ(Label("MonopolyView/CountWin"), ThrowsLeft(2));
  Throw(3);
  SeeReward();
  Throw(1);
  SeeReward();
  EXPECT_EQ(board().board().avail, 0);
  EXPECT_FALSE(Widget("MonopolyView/BtnGo").IsEnabled());
  CloseBoard();
  EXPECT_FALSE(Config().reddottips.IsOn("monopoly"));
  EXPECT_FALSE(IsShown("BtnMonopoly/RedDot"));
}

TEST_F(DiceBoard, ARefusedLoadKeepsTheSpinnerAndThrowsFromTheLastAnswer) {
  StandOn(3, 2);
  OpenBoard();
  CloseBoard();
  server.Refuse(kIndex, 1, "Please sign in again.");
  OpenBoard();
  DismissAlert();
  EXPECT_TRUE(IsShown("MonopolyView/Loading"));
  EXPECT_EQ(PieceCell(), 3);
  server.Restore(kIndex);
  Throw(2);
  EXPECT_EQ(PieceCell(), 5);
}

}  // namespace
}  // namespace meja
