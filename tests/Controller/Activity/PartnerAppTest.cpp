#include <array>

#include "ActivityTest.h"
#include "AppGame.h"
#include "Common/Functions.h"
#include "Http/Http.h"

namespace meja {
namespace {

class PartnerApp : public ActivityTest {
 protected:
  // Days count from 1, so Button(3) is MutualAppView/Items/Item_3/BtnGet.
  static std::string Cell(int day) { return "MutualAppView/Items/Item_" + std::to_string(day); }
  static std::string Button(int day) { return Cell(day) + "/BtnGet"; }
  bool IsEnabled(int day) { return Widget(Button(day)).IsEnabled(); }

  // A campaign on `today` whose days have these statuses.
  // Its texts come in the player's language, as the server's would.
  Json Campaign(int today, std::array<int, 7> statuses) {
    static const char* const kGold[] = {"20,000",  "30,000",  "50,000", "80,000",
                                        "100,000", "150,000", "300,000"};
    Json days = Json::Object();
    for (int day = 1; day <= 7; ++day) {
      // Status 0 is expired, 1 to do, 2 ready to claim and 3 claimed, as the labels checked below
      // show. The arrays start at 0 and the days at 1, so day 5 takes statuses[4] and the text
      // 100,000.
      Json record{{"status", statuses[day - 1]},
                  {"money", {{"icon", "gold"}, {"format_num", kGold[day - 1]}}}};
      if (day >= 5) record.Set("gift", {{"icon", "horn"}, {"name", Served("3 horns")}});
      days.Set(std::to_string(day), record);
    }
    return {{"today", today},
            {"source_pack", "com.partner.app"},
            {"activity_time", "2024-05-13 ~ 2024-05-19"},
            {"list", days}};
  }
  // A fatal assertion leaves just this helper, so the calling test goes on after it with the
  // failure recorded.
  void OpenPanel() {
    OpenCentre();
    ASSERT_TRUE(IsShown("MutualAppView"));
  }
  // The player goes to the other app and comes back.
  void VisitTheOtherApp() {
    // The resume makes a showing panel load again. That load is not waited for here, so callers
    // advance the clock before they look at the result.
    Module<AppGame>().OnGamePause();
    Advance(100ms);
    Module<AppGame>().OnGameResume();
  }
  // The -1 tells a missing entry from a dot that is out, which is 0.
  int PartnerDot() { return ServerTips()["activity"]["partner"].Int(-1); }
  // Sums the ledger rather than reading the balance, so a day paid twice would show as 100,000 and
  // gold for other reasons stays out.
  int64_t Paid() {
    int64_t gold = 0;
    for (const auto& entry : server.account().gold.entries()) {
      if (entry.reason == "appguide") gold += entry.amount;
    }
    return gold;
  }
};

TEST_F(PartnerApp, PlaysADayAgainstTheStandInFromTheMenu) {
  EXPECT_EQ(PartnerDot(), 1);
  Tap("BtnActivity");
  Advance(1s);
  ASSERT_TRUE(IsShown("MutualAppView"));
  EXPECT_EQ(Label(Cell(1) + "/LbDay"), Format(_txt("第 %s 天"), 1));
  EXPECT_TRUE(IsEnabled(1));
  EXPECT_FALSE(IsEnabled(2));
  EXPECT_EQ(Label(Button(1) + "/Label"), _txt("去完成"));

  Tap(Button(1));
  Advance(1s);
  EXPECT_EQ(platform().appLauncher.openedApps,
            std::vector<std::string>{"com.meja.partner.dominoes"});
  // Back from the other app, the panel loads again under the busy overlay.
  const int loads = server.Calls("AppGuide.index");
  // The answer comes 1 s after the resume. The look at 700 ms falls inside that wait, late enough
  // for the overlay to be up, and the one at 1.7 s falls after it.
  server.Delay("AppGuide.index", 1s);
  VisitTheOtherApp();
  Advance(700ms);
  EXPECT_TRUE(IsShown("LoadingView"));
  EXPECT_FALSE(IsShown("MutualAppView"));
  Advance(1s);
  EXPECT_EQ(server.Calls("AppGuide.index"), loads + 1);
  EXPECT_FALSE(IsShown("LoadingView"));
  EXPECT_EQ(Label(Button(1) + "/Label"), _txt("领取"));
  EXPECT_TRUE(IsShown(Cell(1) + "/ItemBorder"));
  Shot("activity-partner-claim");

  const int64_t gold = Player().money;
  Tap(Button(1));
  SeeReward();
  EXPECT_EQ(Paid(), 50'000);
  EXPECT_EQ(Player().money, gold + 50'000);
  ExpectGoldIsTheLedgers();
  EXPECT_EQ(Label(Button(1) + "/Label"), _txt("已领取"));
  EXPECT_TRUE(IsShown(Cell(1) + "/PastSprite"));
  for (int day = 1; day <= 7; ++day) EXPECT_FALSE(IsEnabled(day)) << day;
  Shot("activity-partner-claimed");

  // The stand-in pays a day once.
  Scope scope;
  Json again;
  // The button is disabled by now, so the request goes out directly, past the panel.
  Http().AppGuideReward(scope, [&again](const Json& answer) { again = answer; });
  Advance(500ms);
  DismissAlert();
  EXPECT_NE(CodeOf(again), 0);
  EXPECT_EQ(Paid(), 50'000);
  // Nothing is left to do today, so the entry's dot goes out at the next login.
  EXPECT_EQ(PartnerDot(), 0);

  // The next day is the current one, and the first stays claimed.
  server.PassMidnight();
  VisitTheOtherApp();
  Advance(1s);
  EXPECT_TRUE(IsShown(Cell(1) + "/PastSprite"));
  EXPECT_TRUE(IsEnabled(2));
  EXPECT_EQ(Label(Button(2) + "/Label"), _txt("去完成"));
  EXPECT_EQ(PartnerDot(), 1);
  CloseCentre();
  ExpectNothingLeft();
}

TEST_F(PartnerApp, DrawsEachDayByItsStatusAndEnablesOnlyTheCurrentDay) {
  server.Answer("AppGuide.index", Campaign(3, {0, 0, 1, 1, 1, 1, 1}));
  OpenPanel();
  EXPECT_EQ(
      Label("MutualAppView/LbDesc"),
      Format(_txt("活动时间：%s\n奖励仅保留至当天23：59，请及时领奖!"), "2024-05-13 ~ 2024-05-19"));
  for (int day = 1; day <= 7; ++day) {
    SCOPED_TRACE(day);
    EXPECT_EQ(IsEnabled(day), day == 3);
    EXPECT_EQ(Label(Button(day) + "/Label"), _txt(day < 3 ? "已过期" : "去完成"));
    // Two choices make up the name: day 3 gives btn_enabled_up and day 6 gives btn_disabled_down.
    EXPECT_EQ(
        Widget(Button(day) + "/Back").Sprite(),
        std::string(day == 3 ? "btn_enabled" : "btn_disabled") + (day >= 5 ? "_down" : "_up"));
  }
  EXPECT_EQ(Label(Cell(6) + "/LbName2"), Served("3 horns"));
  Shot("activity-partner-day3");

  // A reload with the day done, or claimed, and one with no current day.
  struct Case {
    int today;
    std::array<int, 7> statuses;
    std::string_view label;
    bool isEnabled;
    bool hasBorder;
    bool hasCover;
  };
  // Label, border and cover follow the status of day 3 alone, while the button also needs day 3 to
  // be the current day. With status 2 and today 0, the day still reads as claimable and keeps its
  // border, but its button is disabled.
  const Case cases[] = {
      {3, {3, 0, 2, 1, 1, 1, 1}, "领取", true, true, false},
      {3, {3, 0, 3, 1, 1, 1, 1}, "已领取", false, false, true},
      {0, {3, 0, 2, 1, 1, 1, 1}, "领取", false, true, false},
      {0, {3, 0, 1, 1, 1, 1, 1}, "去完成", false, false, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << "today " << test.today << ", " << test.label);
    server.Answer("AppGuide.index", Campaign(test.today, test.statuses));
    VisitTheOtherApp();
    Advance(1s);
    EXPECT_EQ(Label(Button(3) + "/Label"), _txt(test.label));
    EXPECT_EQ(IsEnabled(3), test.isEnabled);
    EXPECT_EQ(IsShown(Cell(3) + "/ItemBorder"), test.hasBorder);
    EXPECT_EQ(IsShown(Cell(3) + "/PastSprite"), test.hasCover);
    EXPECT_TRUE(IsShown(Cell(1) + "/PastSprite"));
    for (const int other : {1, 2, 4, 5, 6, 7}) EXPECT_FALSE(IsEnabled(other)) << other;
  }
}

TEST_F(PartnerApp, TwoTapsOnGoWithinTwoSecondsSendOneRequest) {
  OpenPanel();
  Tap(Button(1));
  Advance(100ms);
  Tap(Button(1));
  Advance(1s);
  EXPECT_EQ(server.Calls("AppGuide.goComplete"), 1);
  EXPECT_EQ(platform().appLauncher.openedApps.size(), 1u);
  // The third tap comes about 3 s after the first, outside the two seconds. Nothing has resumed
  // the game in between, so the panel has not loaded again and the button still means go.
  Advance(2s);
  Tap(Button(1));
  Advance(1s);
  EXPECT_EQ(server.Calls("AppGuide.goComplete"), 2);
}

TEST_F(PartnerApp, AFailedLoadGoOrClaimChangesNothing) {
  server.Refuse("AppGuide.index", 1, "The campaign is resting.");
  OpenCentre();
  DismissAlert();
  EXPECT_FALSE(IsShown("MutualAppView"));
  EXPECT_FALSE(IsShown("LoadingView"));
  server.Restore("AppGuide.index");

  // The first load was refused, so the test leaves the entry and returns to it, which loads the
  // panel again, now with day 2 to do.
  server.Answer("AppGuide.index", Campaign(2, {3, 1, 1, 1, 1, 1, 1}));
  Tap(Key(2));
  Tap(Key(1));
  Advance(1s);
  server.Refuse("AppGuide.goComplete", 1, "The campaign is resting.");
  Tap(Button(2));
  Advance(1s);
  DismissAlert();
  EXPECT_TRUE(platform().appLauncher.openedApps.empty());

  server.Answer("AppGuide.index", Campaign(2, {3, 2, 1, 1, 1, 1, 1}));
  VisitTheOtherApp();
  Advance(3s);
  const int64_t gold = Player().money;
  // Day 2 is claimable by now. A claim that fails must leave it so, with the balance as it was, so
  // that the player can try again.
  server.Fail("AppGuide.reward");
  Tap(Button(2));
  Advance(1s);
  DismissAlert();
  EXPECT_TRUE(IsEnabled(2));
  EXPECT_EQ(Label(Button(2) + "/Label"), _txt("领取"));
  EXPECT_EQ(Player().money, gold);
}

TEST_F(PartnerApp, ALoadThatEndsAfterTheCentreMovedOnLeavesThePanelHidden) {
  server.Delay("AppGuide.index", 2s);
  Navigate().Open(ActivityScreen{});
  // Before the busy overlay covers the column.
  AdvanceUntil([&] { return IsShown(Key(2)); });
  // The answer is due 2 s after the request, when another entry is chosen. Waiting 3 s proves that
  // it arrives without bringing the panel back.
  Tap(Key(2));
  Advance(3s);
  EXPECT_FALSE(IsShown("MutualAppView"));
  EXPECT_FALSE(IsShown("LoadingView"));
  // Not showing, it does not reload when the game resumes.
  const int loads = server.Calls("AppGuide.index");
  VisitTheOtherApp();
  Advance(1s);
  EXPECT_EQ(server.Calls("AppGuide.index"), loads);
}

TEST_F(PartnerApp, AClaimAnsweredAfterTheCloseStillBringsTheGold) {
  OpenPanel();
  Tap(Button(1));
  Advance(2500ms);
  VisitTheOtherApp();
  Advance(1s);
  server.Delay("AppGuide.reward", 2s);
  Tap(Button(1));
  Advance(100ms);
  // The centre closes about 100 ms after the tap and the answer takes 2 s, so the gold has to
  // reach the lobby's PlayerView with no panel there to receive it.
  CloseCentre();
  Advance(3s);
  EXPECT_EQ(Paid(), 50'000);
  ExpectGoldIsTheLedgers();
  EXPECT_EQ(Label("PlayerView/LbMoney"), numberFormat(server.gold()));
  ExpectNothingLeft();
}

TEST_F(PartnerApp, TheHelpPageOpensAndClosesByItsButtonOrATapOnIt) {
  OpenPanel();
  EXPECT_EQ(Widget("MutualAppView/HelpView").Scale(), 0);
  Tap("MutualAppView/BtnHelp");
  Advance(500ms);
  EXPECT_EQ(Widget("MutualAppView/HelpView").Scale(), 1);
  Shot("activity-partner-help");
  Tap("MutualAppView/HelpView");
  Advance(500ms);
  // Closed may mean hidden or shrunk to scale 0, and either passes. The scale is read only while
  // the page is shown.
  EXPECT_FALSE(IsShown("MutualAppView/HelpView") && Widget("MutualAppView/HelpView").Scale() > 0);
  Tap("MutualAppView/BtnHelp");
  Advance(500ms);
  Tap("MutualAppView/BtnHelp");
  Advance(500ms);
  EXPECT_FALSE(IsShown("MutualAppView/HelpView") && Widget("MutualAppView/HelpView").Scale() > 0);
}

}  // namespace
}  // namespace meja
