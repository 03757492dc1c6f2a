// The lottery broadcasts at the hall: codes sold, the draw and the next issue, for the right item
// and issue only, and nothing while the hall is closed.
#include "Controller/Lottery/LotteryTest.h"

namespace meja {
namespace {

constexpr int kTimes = 3;
constexpr int kResult = 4;
constexpr int kNext = 5;

class LotteryHallBroadcast : public LotteryTest {
 protected:
  static Json With(Json record, Json extra) {
    for (const auto& [key, value] : extra.Members()) record.Set(key, value);
    return record;
  }
  std::string Sold(int slot) { return Label(Row(slot) + "/LbSold"); }
  bool Shows(int slot, std::string_view part) {
    return IsShown(Row(slot) + "/Content/" + std::string(part));
  }
};

TEST_F(LotteryHallBroadcast, TheSoldCountOfTheThirdSectionNeverGoesBack) {
  ScriptHall(
      {Item(301, State::Open, {{"buy_times", 5}}), Item(302, State::Open), Item(202, State::Open)});
  OpenHall();
  EXPECT_EQ(Sold(301), "5");
  PushLottery(kTimes, With(KeyOf(301), {{"num", 7}}));
  EXPECT_EQ(Sold(301), "7");
  PushLottery(kTimes, With(KeyOf(301), {{"num", 6}}));
  EXPECT_EQ(Sold(301), "7");
  PushLottery(kTimes, With(KeyOf(301), {{"num", 8}}));
  EXPECT_EQ(Sold(301), "8");
  // Another issue of the item, an unread count, another item's position: all ignored.
  PushLottery(kTimes, With(KeyOf(302), {{"bid", 1}, {"num", 90}}));
  PushLottery(kTimes, With(KeyOf(302), {{"num", "many"}}));
  PushLottery(kTimes, With(KeyOf(302), {{"pos", 1}, {"num", 90}}));
  EXPECT_EQ(Sold(302), "37");
  // The first two sections show no sold count.
  PushLottery(kTimes, With(KeyOf(202), {{"num", 90}}));
  CloseHall();
  ExpectNothingLeft();
}

TEST_F(LotteryHallBroadcast, TheDrawShowsTheFirstWinningCodeOfItsIssue) {
  ScriptHall({Item(203, State::Wait), Item(204, State::Open, {{"gpos", 7777}}),
              Item(303, State::Wait, {{"gpos", 7777}})});
  OpenHall();
  PushLottery(kResult, With(KeyOf(203), {{"bid", 1232}, {"no", Json::List({"10007777"})}}));
  EXPECT_TRUE(Shows(203, "Wait"));
  PushLottery(kResult, With(KeyOf(203), {{"no", Json::List({})}}));
  EXPECT_TRUE(Shows(203, "Wait"));
  PushLottery(kResult, With(KeyOf(203), {{"no", Json::List({10004411, 10000002})}}));
  EXPECT_TRUE(Shows(203, "Show"));
  EXPECT_FALSE(Shows(203, "Wait"));
  EXPECT_EQ(Label(Row(203) + "/Content/Show/LbCode"), "10004411");
  // Of two slots at one server position, the later in the list hears it.
  PushLottery(kResult, With(KeyOf(303), {{"pos", 7777}, {"no", Json::List({"10000123"})}}));
  EXPECT_TRUE(Shows(303, "Show"));
  EXPECT_TRUE(Shows(204, "Open"));
  Shot("Lottery-drawn");
  CloseHall();
  ExpectNothingLeft();
}

TEST_F(LotteryHallBroadcast, TheNextIssueTakesItsDetailAndDropsTheCountdownsOfTheOldOne) {
  const auto items = Watch<IndianaItemScreen>();
  ScriptHall({Item(201, State::Open, {{"end_secs", 5}, {"open_reward_secs", 60}}),
              Item(304, State::Show)});
  OpenHall();
  ScriptDetail(Item(201, State::Preheat,
                    {{"num", 1300}, {"start_secs", 3}, {"end_secs", 20}, {"price", 7'500}}));
  PushLottery(kNext, {{"pos", 9201}, {"gid", 888}, {"bid", 1300}});
  Advance(500ms);
  const Json asked = server.LastParams(kDetail);
  EXPECT_EQ(asked["gid"].Int(), 888);
  EXPECT_EQ(asked["bid"].Int(), 1300);
  EXPECT_EQ(asked["pos"].Int(), 9201);
  EXPECT_TRUE(Shows(201, "Preheat"));
  EXPECT_EQ(Label(Row(201) + "/LbIssue"), Format(_txt("%s 期"), 1300));
  // The old sale would have closed at 5 s; the new one opens at 3 s and runs on.
  Advance(6s);
  EXPECT_TRUE(Shows(201, "Open"));
  EXPECT_EQ(Label(Row(201) + "/Content/Open/LbPrice"), Format(_txt("%s 兑换"), Figures("7.50K")));
  Tap(Row(201));
  ASSERT_EQ(items->size(), 1u);
  EXPECT_EQ(items->back().gid.Int(), 888);
  EXPECT_EQ(items->back().bid.Int(), 1300);

  // A refused detail leaves the row, while the item is already the new issue's.
  server.Refuse(kDetail, 1);
  PushLottery(kNext, {{"pos", 9304}, {"gid", 777}, {"bid", 1400}});
  Advance(500ms);
  EXPECT_TRUE(Shows(304, "Show"));
  Tap(Row(304));
  EXPECT_EQ(items->back().bid.Int(), 1400);
  server.Restore(kDetail);
  ScriptDetail(Item(304, State::Open, {{"num", 1400}, {"buy_times", 0}}));
  PushLottery(kNext, {{"pos", 9304}, {"gid", 777}, {"bid", 1400}});
  Advance(500ms);
  EXPECT_TRUE(Shows(304, "Open"));
  EXPECT_FALSE(Shows(304, "Show"));
  EXPECT_EQ(Label(Row(304) + "/LbSold"), "0");
  CloseHall();
  ExpectNothingLeft();
}

// A row that turns to a new issue shows that issue's panel alone, not one of the issue before.
TEST_F(LotteryHallBroadcast, ANewIssueShowsOnlyThePanelOfItsState) {
  ScriptHall({Item(201, State::Preheat, {{"start_secs", 0}}), Item(304, State::Show)});
  OpenHall();
  ScriptDetail(Item(201, State::Open, {{"num", 1300}}));
  PushLottery(kNext, {{"pos", 9201}, {"gid", 701}, {"bid", 1300}});
  Advance(500ms);
  EXPECT_TRUE(Shows(201, "Open"));
  EXPECT_FALSE(Shows(201, "Preheat"));
  EXPECT_TRUE(Widget(Row(201)).IsEnabled());
  ScriptDetail(Item(304, State::Preheat, {{"num", 1400}}));
  PushLottery(kNext, {{"pos", 9304}, {"gid", 804}, {"bid", 1400}});
  Advance(500ms);
  EXPECT_TRUE(Shows(304, "Preheat"));
  EXPECT_FALSE(Shows(304, "Show"));
  CloseHall();
  ExpectNothingLeft();
}

// A drawn row keeps its code: the countdown of its sale, closed early by a buy, has no more say.
TEST_F(LotteryHallBroadcast, ADrawnRowKeepsItsCodeWhenTheOldCountdownRunsOut) {
  ScriptHall({Item(101, State::Open, {{"end_secs", 5}, {"open_reward_secs", 60}})});
  OpenHall();
  Navigate().Open(IndianaSaleClosedStep{101});
  PushLottery(kResult, With(KeyOf(101), {{"no", Json::List({"10000042"})}}));
  Advance(6s);
  EXPECT_TRUE(Shows(101, "Show"));
  EXPECT_FALSE(Shows(101, "Wait"));
  EXPECT_EQ(Label(Row(101) + "/Content/Show/LbCode"), "10000042");
  CloseHall();
  ExpectNothingLeft();
}

// The detail of a next issue asked for before a resume would overwrite what the reload showed.
TEST_F(LotteryHallBroadcast, AResumeDropsTheDetailOfANextIssueOnItsWay) {
  ScriptHall({Item(203, State::Show)});
  OpenHall();
  ScriptDetail(Item(203, State::Preheat, {{"num", 1300}}));
  server.Delay(kDetail, 3s);
  PushLottery(kNext, {{"pos", 9203}, {"gid", 703}, {"bid", 1300}});
  Advance(500ms);
  ScriptHall({Item(203, State::Open, {{"num", 1301}})});
  Resume();
  Advance(4s);
  EXPECT_TRUE(Shows(203, "Open"));
  EXPECT_EQ(Label(Row(203) + "/LbIssue"), Format(_txt("%s 期"), 1301));
  CloseHall();
  ExpectNothingLeft();
}

TEST_F(LotteryHallBroadcast, ChangesNothingWhileClosedOrForAnUnknownItem) {
  const auto broadcastAll = [&] {
    PushLottery(kTimes, With(KeyOf(301), {{"num", 90}}));
    PushLottery(kResult, With(KeyOf(203), {{"no", Json::List({"1"})}}));
    PushLottery(kNext, KeyOf(203));
  };
  broadcastAll();
  ScriptHall({Item(203, State::Wait), Item(301, State::Open)});
  OpenHall();
  PushLottery(kNext, {{"pos", 1}, {"gid", 2}, {"bid", 3}});
  Advance(500ms);
  EXPECT_EQ(server.Calls(kDetail), 0);
  CloseHall();
  broadcastAll();
  Advance(500ms);
  EXPECT_EQ(server.Calls(kDetail), 0);
  EXPECT_FALSE(IsShown(kHall));
  ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
