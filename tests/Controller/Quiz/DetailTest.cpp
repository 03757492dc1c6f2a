// A match's detail: its handicap and options, the way to the bet box or to quick pay, the guides,
// and the way back.
#include "Common/Destinations/Store.h"
#include "Common/PaymentScene.h"
#include "Common/PlayerCache.h"
#include "Controller/Dialog/Quiz/MatchSummary.h"
#include "Controller/Quiz/QuizTest.h"

namespace meja {
namespace {

TEST(QuizSummary, HandicapsAreSeenFromTeamOneAndWrittenInTheirShortestForm) {
  struct Case {
    Json delta;
    const char* team1;
    const char* team2;
  };
  // Team 2 gets the negated value. Above zero is red, the rest blue: -0.5 gives a blue -0.5 and a
  // red +0.5. Zero is red on neither side, and team 2 writes it as +0. A number sent as text, like
  // "1.25", counts as a number.
  const Case cases[] = {
      {1.5, "[F12323]+1.5[-]", "[2525FF]-1.5[-]"},
      {-0.5, "[2525FF]-0.5[-]", "[F12323]+0.5[-]"},
      {0, "[2525FF]0[-]", "[2525FF]+0[-]"},
      {"1.25", "[F12323]+1.25[-]", "[2525FF]-1.25[-]"},
  };
  for (const Case& c : cases) {
    const auto labels = quiz::ReadHandicap(c.delta);
    ASSERT_TRUE(labels) << c.delta.Dump();
    EXPECT_EQ(labels->team1, c.team1) << c.delta.Dump();
    EXPECT_EQ(labels->team2, c.team2) << c.delta.Dump();
  }
  // No value and null give no labels at all, unlike 0, which is a valid level handicap.
  EXPECT_FALSE(quiz::ReadHandicap(Json()));
  EXPECT_FALSE(quiz::ReadHandicap(nullptr));
  EXPECT_EQ(quiz::OptionHandicap(1.5), "+1.5");
  EXPECT_EQ(quiz::OptionHandicap(-1), "-1");
  EXPECT_EQ(quiz::OptionHandicap(Json()), "");
  // Nobody backs either side yet: half and half.
  EXPECT_DOUBLE_EQ(quiz::SupportShare(0, 0), 0.5);
  // Team 1's part of the sum: 30 / (30 + 10) = 0.75.
  EXPECT_DOUBLE_EQ(quiz::SupportShare(30, 10), 0.75);
  // The plain quotient would be -5 / 5 = -1; the share stops at 0.
  EXPECT_DOUBLE_EQ(quiz::SupportShare(-5, 10), 0);
}

class QuizDetail : public QuizTest {
 protected:
  // Types 0 and 1 back team 1 and team 2, and 2 is the draw.
  Node Bet(int type) { return Widget("QuizView/Detail/BtnBet_" + std::to_string(type)); }
  bool IsBetShown(int type) { return IsShown("QuizView/Detail/BtnBet_" + std::to_string(type)); }
};

TEST_F(QuizDetail, ShowsTheHandicapOrTheDrawAndTheBackKeyLeadsOutStepByStep) {
  OpenQuiz();
  OpenMatch(1);
  EXPECT_EQ(dialog().state(), QuizCtrl::ViewStay::QuizDetail);
  EXPECT_EQ(server.LastParams(kMatch)["id"].Int(), 101);
  EXPECT_FALSE(IsShown("QuizView/Gold"));
  EXPECT_FALSE(IsShown("QuizView/MatchList"));
  // A handicap and no draw: the VS mark stands in the middle.
  EXPECT_TRUE(IsShown("QuizView/VsMark"));
  EXPECT_FALSE(IsBetShown(2));
  EXPECT_EQ(Label("QuizView/BtnBet_0/LbRule"), Served("Handicap") + " +0.5");
  EXPECT_EQ(Label("QuizView/BtnBet_1/LbRule"), Served("Handicap") + " -0.5");
  EXPECT_EQ(Label("QuizView/BtnBet_0/LbRate"), Reads("[000000]当前赔率：[-][FFD02D]%s[-]", "1.85"));
  EXPECT_EQ(Label("QuizView/BtnBet_0/LbStake"), Reads("[1E1F2A]您已投注：[-]%s", "0"));
  EXPECT_EQ(Label("QuizView/Header/LbPool"), Reads("总奖池 [FFC000]%s[-]", Figures("2,080,000")));

  TapBack();
  EXPECT_EQ(dialog().state(), QuizCtrl::ViewStay::Main);
  EXPECT_TRUE(IsShown("QuizView/MatchList"));
  EXPECT_TRUE(IsShown("QuizView/Gold"));
  EXPECT_FALSE(IsShown("QuizView/Detail"));

  // A level match with a draw, which nobody has backed yet.
  OpenMatch(3);
  EXPECT_TRUE(IsBetShown(2));
  EXPECT_FALSE(IsShown("QuizView/VsMark"));
  EXPECT_FALSE(IsShown("QuizView/BtnBet_2/LbRule"));
  // A level handicap is written without a sign here.
  EXPECT_EQ(Label("QuizView/BtnBet_0/LbRule"), Served("Handicap") + " 0");
  EXPECT_DOUBLE_EQ(Widget("QuizView/Header/SupportBar").Value(), 0.5);
  Shot("Quiz-detail");

  // The first Back leads from the detail to the list, the second closes the dialog.
  Back();
  Advance(1s);
  EXPECT_EQ(dialog().state(), QuizCtrl::ViewStay::Main);
  Back();
  Advance(1s);
  ExpectNothingLeft();
}

TEST_F(QuizDetail, ABetButtonOffersQuickPayToAPlayerWhoHasNoMoreThanTheMinimum) {
  std::vector<PaymentScene> offers;
  // Catches the quick pay offer, so the test can read which scene it was made for.
  Navigate().Register<QuickPayScreen>([&](const auto& offer) { offers.push_back(offer.scene); });
  OpenQuiz();
  OpenMatch(2);
  // A bet must leave kMinRemain behind, so a player with exactly that much has nothing to stake.
  // One more, as below, allows a stake of 1 and opens the box.
  Player().money = standin::Quiz::kMinRemain;
  Tap(Bet(0));
  Advance(1s);
  EXPECT_EQ(offers, std::vector{PaymentScene::Fastpay_Quiz});
  EXPECT_FALSE(IsShown("QuizBetView"));

  Player().money = standin::Quiz::kMinRemain + 1;
  Tap(Bet(2));
  Advance(1s);
  EXPECT_TRUE(IsShown("QuizBetView"));
  EXPECT_EQ(offers.size(), 1u);
  // The draw carries no handicap: its name alone, and the space before the handicap's place.
  EXPECT_EQ(Widget("QuizBetView/LbBetName").Get("caption").Text(),
            Format(_txt("当前投注：[FF611C]%s %s[-]"), Served("Draw"), ""));
}

TEST_F(QuizDetail, AFailedDetailStaysEmptyAndTappingTheBackgroundShakesTheBets) {
  OpenQuiz();
  // The refusal holds until Restore, which has to come before the match is opened again.
  server.Refuse(kMatch, 1);
  OpenMatch(1);
  EXPECT_FALSE(IsShown("QuizView/Detail/Loading"));
  EXPECT_FALSE(IsShown("QuizView/Header"));
  EXPECT_FALSE(IsShown("QuizView/Bets"));
  TapBack();
  server.Restore(kMatch);
  OpenMatch(1);
  const Vec2 home = Bet(0).LocalPosition();
  // The point lies 250 away from the detail's own position, on the background and off the bet
  // buttons.
  TapAt(Widget("QuizView/Detail").Position() + Vec2{0, -250});
  // At 200 ms the shake is still under way; 500 ms later the button must be back at exactly its
  // starting place, or repeated taps could make it drift.
  Advance(200ms);
  EXPECT_NE(Bet(0).LocalPosition(), home);
  Advance(500ms);
  EXPECT_EQ(Bet(0).LocalPosition(), home);
}

TEST_F(QuizDetail, EachGuideShowsOnceToAPlayer) {
  OpenQuiz();
  const Node first = Row(1);
  EXPECT_TRUE(first.Child("Tip1").IsShown());
  // Each tip of the first row stands for less than 5 s after it appears, and the second follows
  // the first. The cache entry checked below is what keeps both away at the next opening.
  Advance(5s);
  EXPECT_FALSE(first.Child("Tip1").IsShown());
  EXPECT_TRUE(first.Child("Tip2").IsShown());
  Advance(5s);
  EXPECT_FALSE(first.Child("Tip2").IsShown());
  EXPECT_EQ(Cache().GetValue("QuizGuideMain"), "1");

  OpenMatch(1);
  EXPECT_TRUE(IsShown("QuizView/BetGuide/Select"));
  // Betting ends the guide and records it as seen. The tap also opens the bet box, which has to be
  // closed before TapBack can reach the quiz.
  Tap(Bet(1));
  Advance(1s);
  EXPECT_FALSE(IsShown("QuizView/BetGuide"));
  EXPECT_EQ(Cache().GetValue("QuizGuideBet"), "1");
  Tap("QuizBetView/BtnClose");
  Advance(1s);
  // Once to the match list and once out of the quiz, so that OpenQuiz starts from the lobby.
  TapBack();
  TapBack();

  OpenQuiz();
  EXPECT_FALSE(Row(1).Child("Tip1").IsShown());
  OpenMatch(1);
  EXPECT_FALSE(IsShown("QuizView/BetGuide"));
}

TEST_F(QuizDetail, ADetailLeftBeforeItCameSpendsNoGuideOnAHiddenView) {
  OpenQuiz();
  // OpenMatch waits only 1 s, so TapBack leaves the detail before its answer is due at 2 s. The 10
  // s that follow let the answer arrive while the list is showing.
  server.Delay(kMatch, 2s);
  OpenMatch(1);
  TapBack();
  Advance(10s);
  EXPECT_NE(Cache().GetValue("QuizGuideBet"), "1");
  server.Restore(kMatch);
  // The guide was not used up, so it appears now. The team name shows that match 2 fills the
  // header, not the late answer for match 1.
  OpenMatch(2);
  EXPECT_TRUE(IsShown("QuizView/BetGuide"));
  EXPECT_EQ(Label("QuizView/Header/LbTeam1"), Served("Malaysia"));
}

}  // namespace
}  // namespace meja
