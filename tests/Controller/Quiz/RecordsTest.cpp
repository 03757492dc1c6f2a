// The bet records: their tabs, every status of a bet, collecting a win and a refund once, and the
// way a bet, and its result, reach them.
#include "Controller/Quiz/QuizTest.h"

namespace meja {
namespace {

class QuizRecords : public QuizTest {
 protected:
  static constexpr auto kRecords = "QuizView/RecordList/Row_";

  Node Record(int number) { return Widget(kRecords + std::to_string(number)); }
  void SelectRecordTab(int number) {
    Tap("QuizView/RecordHolder/Tabs/Tab_" + std::to_string(number));
    Advance(1s);
  }
  void Collect(int number) {
    Tap(Record(number).Child("BtnReceive"));
    Advance(1s);
  }
  bool HasRecordDot() { return IsShown("QuizView/BtnRecord/RedDot"); }
};

TEST_F(QuizRecords, ShowEveryStatusAndCollectAWinAndARefundOnce) {
  OpenQuiz();
  EXPECT_TRUE(HasRecordDot());
  OpenRecords();
  EXPECT_EQ(dialog().state(), QuizCtrl::ViewStay::Record);
  EXPECT_TRUE(IsShown("QuizView/RecordTitle"));
  EXPECT_FALSE(IsShown("QuizView/MainTitle"));
  // A new player has no bet waiting for its match.
  EXPECT_TRUE(IsShown("QuizView/NoRecord"));
  EXPECT_TRUE(IsShown("QuizView/RecordHolder/Tabs/Tab_2/RedDot"));
  Shot("Quiz-records-empty");
  SelectRecordTab(2);
  EXPECT_EQ(server.LastParams(kLogs)["tab"].Text(), "2");

  const Node won = Record(1);
  EXPECT_TRUE(won.Child("WinMark").IsShown());
  EXPECT_TRUE(won.Child("BtnReceive").IsShown());
  EXPECT_FALSE(won.Child("LbStatus").IsShown());
  EXPECT_EQ(won.Child("BtnReceive").Sprite(), "btn_quiz");
  EXPECT_EQ(Label(kRecords + std::string("1/LbScore1")), "2");
  EXPECT_EQ(Label(kRecords + std::string("1/LbBetMoney")), Figures("50,000"));
  // The call-off was bet on the draw, whose picture is its own.
  const Node cancelled = Record(2);
  EXPECT_TRUE(cancelled.Child("CancelMark").IsShown());
  EXPECT_FALSE(cancelled.Child("WinMark").IsShown());
  EXPECT_EQ(cancelled.Child("BtnReceive").Sprite(), "btn_refund");
  EXPECT_EQ(cancelled.Child("BtnReceive").Label(), _txt("退款"));
  EXPECT_EQ(cancelled.Child("BetIcon").Sprite(), "draw");
  EXPECT_FALSE(cancelled.Child("LbScore1").IsShown());
  Shot("Quiz-records");

  const int64_t before = server.gold();
  Tap(won.Child("BtnReceive"));
  Tap(won.Child("BtnReceive"));
  Advance(1s);
  EXPECT_EQ(server.Calls(kCollect), 1);
  EXPECT_EQ(server.LastParams(kCollect)["status"].Int(), 1);
  SeeReward();
  EXPECT_EQ(server.gold(), before + 92'500);
  ExpectGoldIsTheLedgers();
  EXPECT_FALSE(won.Child("BtnReceive").IsShown());
  EXPECT_EQ(Label(kRecords + std::string("1/LbStatus")), _txt("已领取"));
  // A refund is still to collect.
  EXPECT_TRUE(IsShown("QuizView/RecordHolder/Tabs/Tab_2/RedDot"));

  Collect(2);
  SeeReward();
  EXPECT_EQ(server.gold(), before + 92'500 + 30'000);
  ExpectGoldIsTheLedgers();
  EXPECT_EQ(Label(kRecords + std::string("2/LbStatus")), _txt("已退款"));
  EXPECT_FALSE(IsShown("QuizView/RecordHolder/Tabs/Tab_2/RedDot"));

  // The rows keep their new status when they are filled again.
  SelectRecordTab(1);
  SelectRecordTab(2);
  EXPECT_EQ(Label(kRecords + std::string("1/LbStatus")), _txt("已领取"));
  EXPECT_EQ(server.Calls(kCollect), 2);
  // Further down: a lost bet, and a win and a refund collected before.
  Drag("QuizView/RecordList", {0, 900});
  Shot("Quiz-records-settled");
  TapBack();
  EXPECT_FALSE(IsShown("QuizView/RecordHolder"));
  EXPECT_FALSE(HasRecordDot());
  TapBack();
  EXPECT_FALSE(IsShown("PlayerView/BtnQuiz/RedDot"));
  ExpectNothingLeft();
}

TEST_F(QuizRecords, ABetShowsInTheRecordsAndItsResultPaysThroughTheLedger) {
  StartWithGold(1'000'000);
  OpenQuiz();
  OpenRecords();
  EXPECT_EQ(server.Calls(kLogIndex), 1);
  TapBack();
  // Indonesia wins their match; Malaysia and Vietnam's is called off.
  quiz().matches[1].result = standin::Quiz::CalledOff;
  OpenMatch(1);
  Tap("QuizView/BtnBet_0");
  Advance(1s);
  Tap("QuizBetView/BtnQuickBet_1");
  Tap("QuizBetView/BtnBet");
  Advance(1s);
  TapBack();
  OpenMatch(2);
  Tap("QuizView/BtnBet_1");
  Advance(1s);
  Tap("QuizBetView/BtnBet");
  Advance(1s);
  EXPECT_EQ(server.gold(), 1'000'000 - 247'500 - 371'250);
  ExpectGoldIsTheLedgers();
  TapBack();

  // The bet dropped the records: they load afresh and show both bets waiting.
  OpenRecords();
  EXPECT_EQ(server.Calls(kLogIndex), 2);
  EXPECT_EQ(Label(kRecords + std::string("1/LbStatus")), StripMarkup(_txt("[35D629]待开奖[-]")));
  EXPECT_EQ(Label(kRecords + std::string("1/LbBetMoney")), Figures("371,250"));
  EXPECT_EQ(Label(kRecords + std::string("2/LbBetMoney")), Figures("247,500"));
  EXPECT_FALSE(Record(1).Child("WinMark").IsShown());
  TapBack();
  TapBack();

  // A minute on, both have settled.
  Advance(61s);
  OpenQuiz();
  OpenRecords();
  SelectRecordTab(2);
  Collect(1);
  SeeReward();
  Collect(2);
  SeeReward();
  EXPECT_EQ(server.gold(), 1'000'000 - 247'500 - 371'250 + 457'875 + 371'250);
  ExpectGoldIsTheLedgers();
  EXPECT_EQ(Label("PlayerView/LbMoney"), numberFormat(server.gold()));
  TapBack();
  TapBack();
  ExpectNothingLeft();
}

TEST_F(QuizRecords, AFailedClaimOrIndexLeavesThingsAsTheyWere) {
  OpenQuiz();
  server.Refuse(kLogIndex, 1);
  OpenRecords();
  EXPECT_TRUE(IsShown("QuizView/RecordHolder/Loading"));
  TapBack();
  server.Restore(kLogIndex);
  // Built once an opening, even when it failed.
  OpenRecords();
  EXPECT_EQ(server.Calls(kLogIndex), 1);
  TapBack();
  TapBack();

  OpenQuiz();
  OpenRecords();
  SelectRecordTab(2);
  server.Refuse(kCollect, 1, "Try again later.");
  Collect(1);
  DismissAlert();
  EXPECT_TRUE(Record(1).Child("BtnReceive").IsShown());
  server.Restore(kCollect);
  Collect(1);
  SeeReward();
  EXPECT_FALSE(Record(1).Child("BtnReceive").IsShown());
  ExpectGoldIsTheLedgers();
}

// The busy overlay gives up after 5 s; a tap on a claim whose answer is still out sends nothing.
TEST_F(QuizRecords, AClaimStillOutIsNotSentAgain) {
  OpenQuiz();
  OpenRecords();
  SelectRecordTab(2);
  const int64_t before = server.gold();
  server.Delay(kCollect, 8s);
  Tap(Record(1).Child("BtnReceive"));
  Advance(6s);
  Tap(Record(1).Child("BtnReceive"));
  Advance(3s);
  EXPECT_EQ(server.Calls(kCollect), 1);
  SeeReward();
  EXPECT_EQ(server.gold(), before + 92'500);
  ExpectGoldIsTheLedgers();
  EXPECT_FALSE(Record(1).Child("BtnReceive").IsShown());
  // Once answered, the next row's claim goes out.
  Collect(2);
  EXPECT_EQ(server.Calls(kCollect), 2);
  SeeReward();
  ExpectGoldIsTheLedgers();
}

TEST_F(QuizRecords, NoTabShowsTheEmptyMarkAndAHalfScoreShowsNone) {
  server.Answer(kLogIndex, {{"tab", Json::Object()}, {"default", "1"}});
  OpenQuiz();
  OpenRecords();
  EXPECT_TRUE(IsShown("QuizView/NoRecord"));
  EXPECT_FALSE(IsShown("QuizView/RecordHolder/Loading"));
  EXPECT_EQ(server.Calls(kLogs), 0);
  TapBack();
  TapBack();

  server.Answer(kLogIndex, {{"tab", {{"5", "Settled"}}}, {"default", 5}});
  Json row = MatchRow(1, "Arema", "Persebaya");
  row.Set("id", 9).Set("score1", 1).Set("bet_type", 7).Set("bet_area", "Seri").Set("status", 9);
  server.Answer(kLogs, Page(Json::List().Push(row), 2));
  OpenQuiz();
  OpenRecords();
  const Node record = Record(1);
  EXPECT_FALSE(record.Child("LbScore1").IsShown());
  EXPECT_FALSE(record.Child("LbScore2").IsShown());
  EXPECT_EQ(record.Child("BetIcon").Sprite(), "draw");
  // A status this client does not know shows nothing.
  EXPECT_EQ(record.Child("LbStatus").Label(), "");
  EXPECT_FALSE(record.Child("WinMark").IsShown());
  EXPECT_FALSE(record.Child("CancelMark").IsShown());
}

}  // namespace
}  // namespace meja
