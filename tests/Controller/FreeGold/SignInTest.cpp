/*
 * Checks the weekly sign-in twice over: SignInWeek by itself, read from JSON, and the tab in the
 * centre against the server's week. The tab tests set gotDaily to the days already claimed, open
 * the centre and read the outcome from the marks on the days, the bar and the chests. A tap on
 * today is drawn before the server has answered, so a failed claim has to put the earlier state
 * back. The week is loaded once an opening, so a new day on the server shows only after closing
 * and opening again.
 */
#include "Controller/Dialog/FreeGold/FreeGoldCtrl.h"
#include "Controller/Dialog/FreeGold/SignInCtrl.h"
#include "FreeGoldTest.h"

namespace meja {
namespace {

// The test clock starts on a Wednesday, the third day of the stand-in's week.
constexpr int kToday = 3;

class SignIn : public FreeGoldTest {
 protected:
  void Open() {
    // Lit beforehand, so that a test can tell whether a claim puts it out or leaves it on.
    Config().reddottips.Set("login", 1);
    OpenCentre(FreeGoldCtrl::Login);
  }
  Node Day(int day) { return Widget("SignIn/Reward_" + std::to_string(day)); }
  bool Shows(int day, const char* mark) {
    return IsShown("SignIn/Reward_" + std::to_string(day) + "/" + mark);
  }
  // Gives the first letter of each mark that shows and a dash for each that does not, in the order
  // Selected, Received, BlackMask. Today unclaimed reads "S--", a claimed day "-RB" and a day to
  // come "---".
  std::string Marks(int day) {
    std::string marks;
    for (const char* mark : {"Selected", "Received", "BlackMask"})
      marks += Shows(day, mark) ? mark[0] : '-';
    return marks;
  }
  double Bar() { return Widget("SignIn/ProgressBar").Value(); }
  // A tap on a ready chest claims it; on a locked or an opened one it turns the tooltip on or off.
  void TapChest(int chest) {
    Tap("DayIcon_" + std::to_string(chest) + "/GiftBox");
    Advance(500ms);
  }
};

TEST(SignInWeek, TellsDaysAndChestsFromTheWeek) {
  const Client client;
  const SignInWeek week = SignInWeek::Read(
      Json::Parse(R"({"daily": [1, 2, 3, 4, 5, 6, 7], "gotdaily": [1, 2, 3], "gotsum": ["t3"],
                      "today": 4, "heap": {"t5": {"money": 5000, "horn": 2, "gifts": ["Rose"],
                                                  "points": 9}}})"));
  using enum SignInWeek::DayState;
  // The argument's type picks the overload: days are int and count from 1, chests are std::size_t
  // and count from 0. StateOf(2) is the second day, while StateOf(std::size_t{1}) is the second
  // chest, t5, which three claimed days leave locked.
  EXPECT_EQ(week.StateOf(2), Claimed);
  EXPECT_EQ(week.StateOf(4), Open);
  EXPECT_FALSE(week.IsTodayClaimed());
  EXPECT_EQ(week.StateOf(std::size_t{0}), SignInWeek::ChestState::Opened);
  EXPECT_EQ(week.StateOf(std::size_t{1}), SignInWeek::ChestState::Locked);
  // The "points" of the heap get no line; the text holds only the gold, the horns and the gift.
  EXPECT_EQ(week.ChestLines(1), Format(_txt("%s金币"), Figures("5,000")) + "\n" +
                                    Format(_txt("%s个喇叭"), "2") + "\nRose\n");
  // The bar does not grow evenly: three days give 0.302, not 3/7 or about 0.43. Counts above seven
  // stay at 1.
  for (const auto& [claimed, value] : {std::pair{0, 0.0}, {3, 0.302}, {7, 1.0}, {9, 1.0}}) {
    EXPECT_DOUBLE_EQ(SignInWeek::BarValue(claimed), value) << claimed;
  }
  // Day 3 is past and not in gotdaily, hence missed; today, equally unclaimed, would still be
  // open.
  const SignInWeek missed = SignInWeek::Read(Json::Parse(R"({"gotdaily": [1, 2], "today": 4})"));
  EXPECT_EQ(missed.StateOf(3), Missed);
}

TEST_F(SignIn, ClaimsTodayWhichOpensTheFirstChestThenTheChest) {
  // With today as the third day, one claim completes the three days that the first chest needs.
  standing().week.gotDaily = {1, 2};
  Open();
  EXPECT_EQ(Marks(1), "-RB");
  EXPECT_EQ(Marks(2), "-RB");
  EXPECT_EQ(Marks(kToday), "S--");
  EXPECT_EQ(Marks(4), "---");
  EXPECT_TRUE(IsShown("Animation_signin"));
  EXPECT_DOUBLE_EQ(Bar(), 0.17);
  Shot("freegold-signin-today");

  const int64_t before = server.gold();
  Tap(Day(kToday));
  Advance(50ms);
  // Shown at once, before the answer.
  EXPECT_DOUBLE_EQ(Bar(), 0.302);
  // The same picture as while the chest was locked; it changes to reward_3_open only when the
  // chest itself is claimed.
  EXPECT_EQ(Widget("DayIcon_1/GiftBox").Sprite(), "reward_3");
  SeeReward();
  EXPECT_EQ(server.gold(), before + 30'000);
  ExpectGoldIsTheLedgers();
  EXPECT_EQ(Marks(kToday), "-RB");
  EXPECT_FALSE(IsShown("Animation_signin"));
  // The ready chest still waits, so the dot stays.
  EXPECT_TRUE(Config().reddottips.IsOn("login"));
  EXPECT_TRUE(IsShown("BlackBack/Tab_1/RedDot"));
  Shot("freegold-signin-chest");

  TapChest(1);
  SeeReward();
  EXPECT_EQ(server.LastParams(kClaim)["daysum"].Text(), "t3");
  EXPECT_EQ(Widget("DayIcon_1/GiftBox").Sprite(), "reward_3_open");
  EXPECT_EQ(Player().horn, server.account().horns);
  ExpectGoldIsTheLedgers();
  EXPECT_FALSE(Config().reddottips.IsOn("login"));
  EXPECT_FALSE(IsShown("BlackBack/Tab_1/RedDot"));

  // Today and the opened chest are taken.
  Tap(Day(kToday));
  TapChest(1);
  EXPECT_TRUE(IsShown("DayIcon_1/Instruction"));
  // One claim for today and one for the chest; the repeated taps have sent nothing.
  EXPECT_EQ(server.Calls(kClaim), 2);
}

TEST_F(SignIn, ARefusedOrLostClaimPutsTheWeekBackAndTodayMayBeTappedAgain) {
  for (const bool isLost : {false, true}) {
    // Set again in each round, since the round before ended with day 3 claimed.
    standing().week.gotDaily = {1, 2};
    server.FailOrRefuse(kClaim, isLost, 1, "This reward cannot be claimed now.");
    Open();
    Tap(Day(kToday));
    Advance(1s);
    DismissAlert();
    // The value for two days: the tap had already moved the bar to 0.302, and the failure takes it
    // back.
    EXPECT_DOUBLE_EQ(Bar(), 0.17) << isLost;
    EXPECT_EQ(Marks(kToday), "S--") << isLost;
    EXPECT_TRUE(IsShown("Animation_signin"));
    // The first chest is locked again: a tap shows what it holds.
    TapChest(1);
    EXPECT_TRUE(IsShown("DayIcon_1/Instruction")) << isLost;
    // The second tap closes the tooltip again.
    TapChest(1);
    EXPECT_EQ(Widget("DayIcon_1/GiftBox").Sprite(), "reward_3");

    server.Restore(kClaim);
    Tap(Day(kToday));
    SeeReward();
    EXPECT_EQ(Marks(kToday), "-RB");
    ExpectGoldIsTheLedgers();
    CloseCentre();
  }
}

TEST_F(SignIn, AClaimWithoutGoldShowsNoPopupAndKeepsTheDot) {
  server.Answer(kClaim, {{"money", server.gold()}, {"reward", 0}});
  Open();
  Tap(Day(kToday));
  Advance(1s);
  EXPECT_FALSE(IsShown("RewardEffectView"));
  EXPECT_TRUE(Config().reddottips.IsOn("login"));
  ExpectGoldIsTheLedgers();
}

TEST_F(SignIn, ShowsTheChestsTooltipsOneAtATime) {
  Open();
  TapChest(2);
  EXPECT_TRUE(IsShown("DayIcon_2/Instruction"));
  EXPECT_TRUE(Sees(Format(_txt("%s个十三张理牌器"), "5")));
  Shot("freegold-signin-tooltip");
  // Opening one tooltip closes the one that was showing, and a second tap on the same chest closes
  // its own.
  TapChest(3);
  EXPECT_FALSE(IsShown("DayIcon_2/Instruction"));
  EXPECT_TRUE(IsShown("DayIcon_3/Instruction"));
  Shot("freegold-signin-last-tooltip");
  TapChest(3);
  EXPECT_FALSE(IsShown("DayIcon_3/Instruction"));
}

TEST_F(SignIn, LoadsOnceAnOpeningAndAfreshAtTheNext) {
  Open();
  SelectTab(FreeGoldCtrl::Task);
  SelectTab(FreeGoldCtrl::Login);
  EXPECT_EQ(server.Calls("Base.freeMoneyLogin"), 1);
  CloseCentre();
  Open();
  EXPECT_EQ(server.Calls("Base.freeMoneyLogin"), 2);
}

TEST_F(SignIn, AFullWeekFillsTheBarAndANewWeekStartsAfterSunday) {
  standing().week.gotDaily = {1, 2, 3, 4, 5, 6, 7};
  Open();
  EXPECT_DOUBLE_EQ(Bar(), 1);
  for (int chest = 1; chest <= 3; ++chest) {
    // The chests belong to days 3, 5 and 7, so chest 2 has the picture reward_5.
    EXPECT_EQ(Widget("DayIcon_" + std::to_string(chest) + "/GiftBox").Sprite(),
              "reward_" + std::to_string(2 * chest + 1));
  }
  CloseCentre();
  // Five midnights lead from Wednesday to Monday, the first day of the next week.
  for (int day = 0; day < 5; ++day) server.PassMidnight();
  Open();
  EXPECT_DOUBLE_EQ(Bar(), 0);
  EXPECT_EQ(Marks(1), "S--");
}

}  // namespace
}  // namespace meja
