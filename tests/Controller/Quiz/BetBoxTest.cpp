// The bet box: its opening stake, the quick choices, the bet through the ledger, and the answers
// that close it.
#include "Controller/Quiz/QuizTest.h"
#include "Support/HeardSounds.h"

namespace meja {
namespace {

class QuizBetBox : public QuizTest {
 protected:
  // The first match, team 1's button; a new player has no guides left to see.
  void OpenBox(int type = 0, int row = 1) {
    OpenQuiz();
    OpenMatch(row);
    Tap("QuizView/BtnBet_" + std::to_string(type));
    Advance(1s);
  }
  void QuickBet(int number) {
    Tap("QuizBetView/BtnQuickBet_" + std::to_string(number));
    Advance(100ms);
  }
  std::string Stake() { return Label("QuizBetView/LbNowBet"); }
  void PlaceBet() {
    Tap("QuizBetView/BtnBet");
    Advance(1s);
  }
};

TEST_F(QuizBetBox, OpensAtHalfOfWhatMayBeStakedAndPaysTheBetFromTheLedger) {
  StartWithGold(1'000'000);
  OpenBox(0);
  EXPECT_EQ(Label("QuizBetView/LbBetName"),
            Reads("当前投注：[FF611C]%s %s[-]", Served("Indonesia"), "+0.5"));
  EXPECT_EQ(Label("QuizBetView/LbNowMoney"), Figures("1,000,000"));
  EXPECT_EQ(Label("QuizBetView/LbPrompt"), Reads("下注后,身上金币不能低于%s", Figures("10,000")));
  EXPECT_EQ(Stake(), Figures("495,000"));
  const std::pair<int, const char*> choices[] = {
      {1, "247,500"}, {3, "742,500"}, {4, "990,000"}, {2, "495,000"}};
  for (const auto& [number, shown] : choices) {
    QuickBet(number);
    EXPECT_EQ(Stake(), Figures(shown)) << number;
  }
  Shot("Quiz-betbox");

  PlaceBet();
  EXPECT_EQ(server.LastParams(kBet)["money"].Int64(), 495'000);
  EXPECT_EQ(server.LastParams(kBet)["type"].Int(), 0);
  EXPECT_EQ(server.LastParams(kBet)["id"].Int(), 101);
  EXPECT_EQ(server.gold(), 505'000);
  ExpectGoldIsTheLedgers();
  EXPECT_FALSE(IsShown("QuizBetView"));
  EXPECT_TRUE(Sees(_txt("下注成功,您可前往‘下注记录’查看")));
  // The detail and its row follow the answer.
  EXPECT_EQ(Label("QuizView/BtnBet_0/LbStake"),
            Reads("[1E1F2A]您已投注：[-]%s", Figures("495,000")));
  EXPECT_EQ(Label("QuizView/Header/LbPool"), Reads("总奖池 [FFC000]%s[-]", Figures("2,575,000")));
  EXPECT_EQ(Label("QuizView/Header/LbRate1"), "68%");
  TapBack();
  EXPECT_EQ(Label("QuizView/LbGold"), Figures("505,000"));
  EXPECT_EQ(Label("QuizView/MatchList/Row_1/LbPool"),
            Reads("总奖池 [FFC000]%s[-]", Figures("2,575,000")));
  EXPECT_EQ(Label("QuizView/MatchList/Row_1/LbRate2"), "32%");
}

TEST_F(QuizBetBox, FractionalQuickChoicesComeDownToWholeAmountsWithinTheRange) {
  StartWithGold(standin::Quiz::kMinRemain + 3);
  OpenBox(1);
  EXPECT_EQ(Stake(), "1");
  QuickBet(1);
  EXPECT_EQ(Stake(), "1");
  QuickBet(3);
  EXPECT_EQ(Stake(), "2");
  QuickBet(4);
  EXPECT_EQ(Stake(), "3");
  // A drag to the far end reaches the most, and the stake follows the knob.
  Drag("QuizBetView/SliderControl", {-800, 0});
  EXPECT_EQ(Stake(), "1");
  Drag("QuizBetView/SliderControl", {800, 0});
  EXPECT_EQ(Stake(), "3");
  PlaceBet();
  EXPECT_EQ(server.gold(), standin::Quiz::kMinRemain);
  ExpectGoldIsTheLedgers();
}

TEST_F(QuizBetBox, ATapWhileTheBetIsOutPlacesNoSecondBetUntilTheBoxIsClosed) {
  server.Delay(kBet, 7s);
  OpenBox(0);
  const int64_t before = server.gold();
  Tap("QuizBetView/BtnBet");
  Advance(200ms);
  // Before the overlay masks the screen, and after it has given up, the box is still there.
  Tap("QuizBetView/BtnBet");
  Advance(5500ms);
  EXPECT_TRUE(IsShown("QuizBetView"));
  Tap("QuizBetView/BtnBet");
  Advance(2s);
  EXPECT_EQ(server.Calls(kBet), 1);
  EXPECT_EQ(server.gold(), before - server.LastParams(kBet)["money"].Int64());
  ExpectGoldIsTheLedgers();

  // Closing the box frees the bet for the next opening, and the late answer leaves that box be.
  Tap("QuizView/BtnBet_1");
  Advance(1s);
  Tap("QuizBetView/BtnBet");
  Advance(5500ms);
  Back();
  Advance(500ms);
  Tap("QuizView/BtnBet_1");
  Advance(1s);
  EXPECT_TRUE(IsShown("QuizBetView"));
  EXPECT_EQ(server.Calls(kBet), 2);
  Tap("QuizBetView/BtnBet");
  EXPECT_EQ(server.Calls(kBet), 3);
  Advance(2s);
  EXPECT_TRUE(IsShown("QuizBetView"));
  Advance(6s);
  EXPECT_FALSE(IsShown("QuizBetView"));
  ExpectGoldIsTheLedgers();
}

TEST_F(QuizBetBox, AStartedMatchRefusesTheBetAndTheMoneyStays) {
  OpenBox(0);
  quiz().matches.front().kickoff = 0;
  const int64_t before = Player().money;
  PlaceBet();
  EXPECT_TRUE(Sees(_txt("本场比赛已开始,无法下注")));
  EXPECT_FALSE(IsShown("QuizBetView"));
  EXPECT_EQ(Player().money, before);
  ExpectGoldIsTheLedgers();
  EXPECT_EQ(Label("QuizView/BtnBet_0/LbStake"), Reads("[1E1F2A]您已投注：[-]%s", "0"));

  // Lost on the way: the network box, and the box closes all the same.
  Tap("QuizView/BtnBet_1");
  Advance(1s);
  server.Fail(kBet);
  PlaceBet();
  EXPECT_FALSE(IsShown("QuizBetView"));
  EXPECT_EQ(Player().money, before);
}

TEST_F(QuizBetBox, AnAnswerAfterTheBoxHasClosedStillPaysButLeavesTheDetail) {
  server.Delay(kBet, 7s);
  OpenBox(0);
  Tap("QuizBetView/BtnBet");
  // The overlay gives up after 5 s, and the player closes the box.
  Advance(5500ms);
  Back();
  Advance(2s);
  ExpectGoldIsTheLedgers();
  EXPECT_TRUE(Sees(_txt("下注成功,您可前往‘下注记录’查看")));
  EXPECT_EQ(Label("QuizView/BtnBet_0/LbStake"), Reads("[1E1F2A]您已投注：[-]%s", "0"));
  TapBack();
  EXPECT_EQ(Label("QuizView/LbGold"), numberFormat(server.gold()));
}

TEST_F(QuizBetBox, TheBackKeyClosesTheBoxSilentlyAndTheCloseButtonAudibly) {
  OpenBox(0);
  auto heard = HeardSounds::Listen();
  Back();
  Advance(1s);
  EXPECT_FALSE(IsShown("QuizBetView"));
  EXPECT_TRUE(heard->effects.empty());
  Tap("QuizView/BtnBet_0");
  Advance(1s);
  heard->effects.clear();
  Tap("QuizBetView/BtnClose");
  Advance(1s);
  EXPECT_FALSE(IsShown("QuizBetView"));
  EXPECT_FALSE(heard->effects.empty());
  EXPECT_EQ(dialog().state(), QuizCtrl::ViewStay::QuizDetail);
}

}  // namespace
}  // namespace meja
