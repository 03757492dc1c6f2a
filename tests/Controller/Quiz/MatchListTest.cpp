// The match list: its tabs from the server, their pages, and the answers that come too late.
#include "Common/Destinations/Store.h"
#include "Common/PaymentScene.h"
#include "Controller/Quiz/QuizTest.h"

namespace meja {
namespace {

class QuizMatchList : public QuizTest {
 protected:
  static Json Rows(int count, int firstId = 1) {
    Json rows = Json::List();
    for (int i = 0; i < count; ++i) rows.Push(MatchRow(firstId + i, "Persija", "Persib"));
    return rows;
  }
  void AnswerIndex(Json tabs, Json chosen) {
    server.Answer(kIndex, {{"min", 10'000},
                           {"tab", std::move(tabs)},
                           {"title", {{"7", "Football_title"}, {"8", "Futsal_title"}}},
                           {"default", std::move(chosen)}});
  }
};

TEST_F(QuizMatchList, OpensFromTheLobbyWithItsTabsAndPagesOnAsThePlayerDrags) {
  OpenQuiz();
  EXPECT_TRUE(IsShown("QuizView/TabStrip"));
  EXPECT_EQ(Widget("QuizView/Tab_1").Sprite(), "tab_selected");
  EXPECT_EQ(server.LastParams(kMatches)["tab"].Text(), "1");
  EXPECT_EQ(server.LastParams(kMatches)["page"].Int(), 1);
  EXPECT_EQ(Label("QuizView/LbGold"), numberFormat(Player().money));
  EXPECT_FALSE(IsShown("QuizView/Main/Loading"));
  const Node first = Row(1);
  EXPECT_EQ(first.Child("LbTeam1").Label(), Served("Indonesia"));
  // A handicap of 0.5 given by team 1.
  EXPECT_EQ(first.Child("LbDelta1").Get("caption").Text(), "[F12323]+0.5[-]");
  EXPECT_EQ(first.Child("LbDelta2").Get("caption").Text(), "[2525FF]-0.5[-]");
  EXPECT_EQ(first.Child("LbStart").Label(), "2026-12-30 15:00");
  Shot("Quiz-matches");

  Drag("QuizView/MatchList", {0, 900});
  EXPECT_EQ(server.Calls(kMatches), 2);
  EXPECT_EQ(server.LastParams(kMatches)["page"].Int(), 2);
  // The last page has come: a further drag asks for nothing.
  Drag("QuizView/MatchList", {0, 900});
  EXPECT_EQ(server.Calls(kMatches), 2);

  // The other tab asks for its own first page, once.
  const std::vector<Node> tabs = Widget("QuizView/Tabs").Children();
  ASSERT_EQ(tabs.size(), 2u);
  Tap(tabs[1]);
  Advance(1s);
  EXPECT_EQ(server.LastParams(kMatches)["tab"].Text(), "2");
  Tap(tabs[0]);
  Tap(tabs[1]);
  Advance(1s);
  EXPECT_EQ(server.Calls(kMatches), 3);
  Shot("Quiz-futsal");

  TapBack();
  ExpectNothingLeft();
}

TEST_F(QuizMatchList, OneTabHidesTheStripAndNoTabShowsTheEmptyMarkAtOnce) {
  AnswerIndex({{"7", "Football"}}, "7");
  server.Answer(kMatches, Page(Rows(2), 1));
  OpenQuiz();
  EXPECT_FALSE(IsShown("QuizView/TabStrip"));
  EXPECT_TRUE(IsShown("QuizView/MatchList"));
  EXPECT_DOUBLE_EQ(Widget("QuizView/MatchList").Size().y, 560);
  TapBack();

  AnswerIndex(Json::Object(), "7");
  OpenQuiz();
  EXPECT_TRUE(IsShown("QuizView/NoMatch"));
  EXPECT_FALSE(IsShown("QuizView/Main/Loading"));
  EXPECT_EQ(server.Calls(kMatches), 1);
  TapBack();
  ExpectNothingLeft();
}

TEST_F(QuizMatchList, ADefaultThatNamesNoTabWaitsForTheFirstTap) {
  AnswerIndex({{"7", "Football"}, {"8", "Futsal"}}, "9");
  server.Answer(kMatches, Page(Rows(3), 1));
  OpenQuiz();
  EXPECT_EQ(server.Calls(kMatches), 0);
  EXPECT_TRUE(IsShown("QuizView/Main/Loading"));
  Tap(Widget("QuizView/Tabs").Children()[1]);
  Advance(1s);
  EXPECT_EQ(server.LastParams(kMatches)["tab"].Text(), "8");
  EXPECT_FALSE(IsShown("QuizView/Main/Loading"));
  EXPECT_TRUE(IsShown("QuizView/MatchList"));
}

TEST_F(QuizMatchList, ATabSwitchedAwayFromDuringItsLoadDoesNotShowWhenItsPageComes) {
  AnswerIndex({{"7", "Football"}, {"8", "Futsal"}}, "7");
  server.Answer(kMatches, Page(Json::List(), 1));
  server.Delay(kMatches, 2s);
  OpenQuiz();
  const std::vector<Node> tabs = Widget("QuizView/Tabs").Children();
  Tap(tabs[1]);
  Advance(3s);
  // Only the selected tab has its say: it holds no match.
  EXPECT_TRUE(IsShown("QuizView/NoMatch"));
  EXPECT_EQ(server.Calls(kMatches), 2);
  // Both tabs are empty; going back and forth asks nothing more.
  Tap(tabs[0]);
  Advance(500ms);
  EXPECT_TRUE(IsShown("QuizView/NoMatch"));
  Tap(tabs[1]);
  Advance(500ms);
  EXPECT_TRUE(IsShown("QuizView/NoMatch"));
  EXPECT_EQ(server.Calls(kMatches), 2);
}

TEST_F(QuizMatchList, TheWaitingMarkFollowsTheSelectedTabAndAnotherTabsPageStaysOffScreen) {
  server.Delay(kMatches, 2s);
  Tap("BtnQuiz");
  Advance(500ms);
  ASSERT_EQ(server.Calls(kMatches), 1);
  Tap(Widget("QuizView/Tabs").Children()[1]);
  Advance(1700ms);
  // Football's page has come while Futsal's is still on its way.
  EXPECT_TRUE(IsShown("QuizView/Main/Loading"));
  EXPECT_FALSE(IsShown("QuizView/MatchList"));
  EXPECT_FALSE(IsShown("QuizView/NoMatch"));
  Advance(1s);
  EXPECT_FALSE(IsShown("QuizView/Main/Loading"));
  EXPECT_EQ(Row(1).Child("LbTeam1").Label(), Served("Thailand"));
  // Football's page was kept for it: going back shows it without a new request.
  Tap(Widget("QuizView/Tabs").Children()[0]);
  Advance(100ms);
  EXPECT_FALSE(IsShown("QuizView/Main/Loading"));
  EXPECT_EQ(Row(1).Child("LbTeam1").Label(), Served("Indonesia"));
  EXPECT_EQ(server.Calls(kMatches), 2);
}

TEST_F(QuizMatchList, AStaleOrRefusedPageLeavesTheTabAskingNoMore) {
  AnswerIndex({{"7", "Football"}}, "7");
  server.Answer(kMatches, Page(Rows(5), 99, 1));
  OpenQuiz();
  EXPECT_FALSE(Sees("Persija"));
  EXPECT_FALSE(IsShown("QuizView/Main/Loading"));
  server.Answer(kMatches, Page(Rows(5), 2, 1));
  Drag("QuizView/Main", {0, 600});
  EXPECT_EQ(server.Calls(kMatches), 1);
  TapBack();

  // The next opening asks afresh with its own number; a refusal there stops its paging too.
  OpenQuiz();
  EXPECT_EQ(server.LastParams(kMatches)["attach"].Int(), 2);
  EXPECT_TRUE(Sees("Persija"));
  server.Refuse(kMatches, 1);
  Drag("QuizView/MatchList", {0, 900});
  EXPECT_EQ(server.Calls(kMatches), 3);
  Drag("QuizView/MatchList", {0, 900});
  EXPECT_EQ(server.Calls(kMatches), 3);
  TapBack();

  // An answer meant for an opening that has closed is never drawn.
  server.Restore(kMatches);
  server.Delay(kMatches, 2s);
  OpenQuiz();
  TapBack();
  Advance(2s);
  server.Restore(kMatches);
  ExpectNothingLeft();
}

TEST_F(QuizMatchList, TheTopRightLeadsToTheRulesAndToTheStore) {
  std::vector<PaymentScene> stores;
  Navigate().Register<StoreScreen>(
      [&](const StoreScreen& store) { stores.push_back(store.scene); });
  OpenQuiz();
  Tap("QuizView/BtnHelp");
  Advance(1s);
  EXPECT_TRUE(IsShown("QuizHelpView"));
  Shot("Quiz-help");
  Tap("QuizHelpView/close_btn");
  Advance(1s);
  EXPECT_FALSE(IsShown("QuizHelpView"));
  Tap("QuizView/BtnHelp");
  Advance(1s);
  Back();
  Advance(1s);
  EXPECT_FALSE(IsShown("QuizHelpView"));
  EXPECT_TRUE(IsShown("QuizView"));
  Tap("QuizView/BtnGold");
  EXPECT_EQ(stores, std::vector{PaymentScene::Store_QuizPlus});
}

}  // namespace
}  // namespace meja
