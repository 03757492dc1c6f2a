// The lottery hall: its opening from the lobby, its rows in every state, what its buttons lead to,
// its rules, and loads that fail, come late or are replaced.
#include "Common/Destinations/Store.h"
#include "Controller/Lottery/LotteryTest.h"

namespace meja {
namespace {

class LotteryHall : public LotteryTest {
 protected:
  // Every state in every section, with a second page in the last two.
  static std::vector<Json> EveryState() {
    return {Item(101, State::Open),
            Item(201, State::Preheat),
            Item(202, State::Open),
            Item(203, State::Wait),
            Item(204, State::Show),
            Item(205, State::None),
            Item(301, State::Open, {{"buy_times", 5}}),
            Item(302, State::Wait),
            Item(303, State::Show),
            Item(304, State::Preheat),
            Item(305, State::None),
            Item(306, State::Open, {{"reward_t", 9}, {"icon", "https://img.example/tv.png"}}),
            Item(307, State::Open)};
  }
  // The one panel of the four that the row shows, or "" for none or several.
  std::string PanelOf(int slot) {
    std::string shown;
    for (const char* panel : {"Preheat", "Open", "Wait", "Show"}) {
      if (!IsShown(Row(slot) + "/Content/" + panel)) continue;
      if (!shown.empty()) return "";
      shown = panel;
    }
    return shown;
  }
  bool IsClickable(int slot) { return Widget(Row(slot)).IsEnabled(); }
};

TEST_F(LotteryHall, OpensFromTheLobbyLoadsAndSwitchesTheBroadcastsOnAndOff) {
  ScriptHall(EveryState(), /*red=*/1);
  Tap("BtnIndiana");
  Advance(1s);
  ASSERT_TRUE(IsShown(kHall));
  EXPECT_EQ(server.Calls(kIndex), 1);
  EXPECT_EQ(FlagsSent(), 1);
  EXPECT_EQ(LastFlag(), 1);
  EXPECT_FALSE(IsShown("IndianaView/Loading"));
  EXPECT_TRUE(IsShown("IndianaView/BtnRecord/RedDot"));
  EXPECT_EQ(Config().reddottips.Get("onetreasure"), 1);
  EXPECT_EQ(Label("IndianaView/LbGold"), numberFormat(Player().money));
  Shot("Lottery-hall");

  CloseHall();
  EXPECT_FALSE(IsShown(kHall));
  EXPECT_EQ(FlagsSent(), 2);
  EXPECT_EQ(LastFlag(), 2);

  // The marquee's lottery message opens it too.
  ScriptHall(EveryState());
  server.Broadcast(MsgType::Broadcast, {{"msg", "Lucky draw: 500M Gold"}, {"url", "OpenSnatch"}});
  Frame();
  Advance(200ms);
  Tap("MarqueeBar");
  Advance(1s);
  EXPECT_TRUE(IsShown(kHall));
  EXPECT_EQ(LastFlag(), 1);
  CloseHall();
  ExpectNothingLeft();
}

TEST_F(LotteryHall, ShowsEachItemInItsStateWithTheLabelsOfItsSection) {
  ScriptHall(EveryState());
  OpenHall();
  struct Case {
    int slot;
    std::string panel;
    bool clickable;
  };
  const Case kCases[] = {
      {101, "Open", true},    {201, "Preheat", false}, {202, "Open", true}, {203, "Wait", true},
      {204, "Show", true},    {301, "Open", true},     {302, "Wait", true}, {303, "Show", true},
      {304, "Preheat", true}, {306, "Open", true},     {307, "Open", true},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(PanelOf(c.slot), c.panel) << c.slot;
    EXPECT_EQ(IsClickable(c.slot), c.clickable) << c.slot;
  }
  // A slot without an item says so, and takes no tap.
  Widget("IndianaView/Tab_2/Strip").SetScrollOffset({415, 0});
  Advance(100ms);
  EXPECT_TRUE(IsShown(Row(205) + "/TitleNone"));
  EXPECT_FALSE(IsShown(Row(205) + "/Content"));
  EXPECT_FALSE(IsClickable(205));

  EXPECT_EQ(Label(Row(101) + "/Content/Open/LbPrice"), Format(_txt("%s 兑换"), "50K"));
  EXPECT_EQ(Label(Row(307) + "/Content/Open/LbPrice"), Format(_txt("%s 兑换"), Figures("2.50K")));
  EXPECT_EQ(Label(Row(203) + "/LbIssue"), Format(_txt("%s 期"), 1233));
  EXPECT_EQ(Label(Row(301) + "/LbSold"), "5");
  EXPECT_EQ(Label(Row(301) + "/LbTotal"), "/200");
  EXPECT_EQ(Label(Row(204) + "/Content/Show/LbCode"), "10002385");
  EXPECT_EQ(Label(Row(101) + "/LbTitle"), "Phone credit 100K");
  // The prize's picture by its kind; a downloaded one for a kind without a sprite of its own.
  EXPECT_EQ(Widget(Row(101) + "/Icon").Sprite(), "pulsa_2000000");
  EXPECT_EQ(Widget(Row(202) + "/Icon").Sprite(), "pulsa_5000");
  EXPECT_EQ(Widget(Row(302) + "/Icon").Sprite(), "gold_3");
  EXPECT_EQ(Widget(Row(303) + "/Icon").Sprite(), "gold_1");
  EXPECT_FALSE(Widget(Row(306) + "/Content").Find("Icon").IsShown());
  EXPECT_TRUE(IsShown(Row(306) + "/Picture"));
  // The badge: none for 0, its own for 1 and 2, and the laid-out one for any other.
  EXPECT_FALSE(IsShown(Row(201) + "/Badge"));
  EXPECT_EQ(Widget(Row(203) + "/Badge").Sprite(), "time_icon");
  EXPECT_EQ(Widget(Row(301) + "/Badge").Sprite(), "hot_icon");
  CloseHall();
  ExpectNothingLeft();
}

TEST_F(LotteryHall, ShowsItsSecondPagesAndItsRulesInEveryLanguage) {
  ScriptHall(EveryState());
  OpenHall();
  Widget("IndianaView/Tab_2/Strip").SetScrollOffset({415, 0});
  Widget("IndianaView/Tab_3/Strip").SetScrollOffset({415, 0});
  Advance(100ms);
  Shot("Lottery-hall-pages");

  Tap("IndianaView/BtnHelp");
  Advance(1s);
  ASSERT_TRUE(IsShown("IndianaView/HelpPanel"));
  // The three parts stack by the heights of their texts, with 80 after each.
  const Node first = Widget("HelpPanel/Part_1");
  const Node second = Widget("HelpPanel/Part_2");
  EXPECT_NEAR(second.Position().y, first.Position().y - first.Size().y - 80, 1);
  Shot("Lottery-help");
  // The back key closes the rules first, then the hall.
  Back();
  Advance(1s);
  EXPECT_FALSE(IsShown("IndianaView/HelpPanel"));
  EXPECT_TRUE(IsShown(kHall));
  Tap("IndianaView/BtnHelp");
  Advance(1s);
  Tap("HelpPanel/BtnHelpClose");
  Advance(1s);
  EXPECT_FALSE(IsShown("IndianaView/HelpPanel"));
  Back();
  Advance(1s);
  EXPECT_FALSE(IsShown(kHall));
  EXPECT_EQ(LastFlag(), 2);
  ExpectNothingLeft();
}

TEST_F(LotteryHall, LeadsToTheItemTheOwnCodesAndTheStore) {
  const auto items = Watch<IndianaItemScreen>();
  const auto records = Watch<IndianaRecordScreen>();
  const auto stores = Watch<StoreScreen>();
  ScriptHall(EveryState());
  OpenHall();
  Tap(Row(203));
  ASSERT_EQ(items->size(), 1u);
  EXPECT_EQ(items->back().gid.Int(), 703);
  EXPECT_EQ(items->back().bid.Int(), 1233);
  EXPECT_EQ(items->back().gpos.Int(), 9203);
  EXPECT_EQ(items->back().slot, 203);
  // A sale that has not opened in the first two sections takes no tap.
  EXPECT_FALSE(TryTap(Widget(Row(201))));
  Tap(Row(304));
  EXPECT_EQ(items->size(), 2u);
  Tap("IndianaView/BtnRecord");
  EXPECT_EQ(records->size(), 1u);
  Tap("IndianaView/BtnAddGold");
  ASSERT_EQ(stores->size(), 1u);
  EXPECT_EQ(stores->back().scene, PaymentScene::Store_IndianaPlus);
  // Gold bought or spent elsewhere shows at once.
  Player().UpdateMoney(Json(52'480'000));
  Bus().Publish(EventMessage::Update_Player);
  EXPECT_EQ(Label("IndianaView/LbGold"), Figures("52,480,000"));
  CloseHall();
  ExpectNothingLeft();
}

TEST_F(LotteryHall, KeepsItsDotAndMarksAClosedSaleAsTheOtherScreensTellIt) {
  ScriptHall(EveryState());
  OpenHall();
  EXPECT_FALSE(IsShown("IndianaView/BtnRecord/RedDot"));
  Navigate().Open(IndianaRecordDotStep{1});
  EXPECT_TRUE(IsShown("IndianaView/BtnRecord/RedDot"));
  Navigate().Open(IndianaRecordDotStep{0});
  EXPECT_FALSE(IsShown("IndianaView/BtnRecord/RedDot"));
  for (const int slot : {202, 307}) {
    Navigate().Open(IndianaSaleClosedStep{slot});
    EXPECT_EQ(PanelOf(slot), "Wait") << slot;
  }
  Navigate().Open(IndianaSaleClosedStep{999});
  CloseHall();
  // Closed, the hall hears nothing.
  Navigate().Open(IndianaRecordDotStep{1});
  Navigate().Open(IndianaSaleClosedStep{101});
  EXPECT_FALSE(IsShown(kHall));
  ExpectNothingLeft();
}

TEST_F(LotteryHall, AFailedLoadKeepsTheLoadingMarkAndTheCloseStillSwitchesTheFlagOff) {
  for (const bool isLost : {false, true}) {
    server.FailOrRefuse(kIndex, isLost, 1, "The lucky draw is closed for maintenance.");
    OpenHall();
    AdvanceUntil([&] { return IsShown("AlertBox"); }, 20s);
    DismissAlert();
    EXPECT_TRUE(IsShown("IndianaView/Loading"));
    EXPECT_TRUE(Widget("IndianaView/Tab_2/Rows").Children().empty());
    CloseHall();
    EXPECT_EQ(LastFlag(), 2);
    server.Restore(kIndex);
  }
  EXPECT_EQ(FlagsSent(), 4);
  ExpectNothingLeft();
}

TEST_F(LotteryHall, AnEmptyListShowsNoRowsAndHidesTheLoadingMark) {
  ScriptHall({});
  OpenHall();
  EXPECT_FALSE(IsShown("IndianaView/Loading"));
  EXPECT_FALSE(IsShown("IndianaView/Tab_2/Page"));
  EXPECT_TRUE(Widget("IndianaView/Tab_1/Rows").Children().empty());
  CloseHall();
  ExpectNothingLeft();
}

TEST_F(LotteryHall, DropsTheAnswerOfAnEarlierOpeningOrAnEarlierLoad) {
  ScriptHall({Item(202, State::Open)});
  server.Delay(kIndex, 3s);
  OpenHall();
  CloseHall();
  server.Restore(kIndex);
  ScriptHall({Item(203, State::Wait)});
  OpenHall();
  Advance(3s);
  EXPECT_FALSE(Widget("IndianaView/Tab_2/Rows").Find("Row_202"));
  EXPECT_EQ(PanelOf(203), "Wait");

  // A resume loads again; the answer to the load before it comes too late.
  ScriptHall({Item(204, State::Show)});
  server.Delay(kIndex, 2s);
  Resume();
  Advance(500ms);
  server.Restore(kIndex);
  ScriptHall({Item(201, State::Preheat)});
  Resume();
  Advance(3s);
  EXPECT_FALSE(Widget("IndianaView/Tab_2/Rows").Find("Row_204"));
  EXPECT_EQ(PanelOf(201), "Preheat");
  // Neither the resume nor the reload switched the flag again.
  EXPECT_EQ(FlagsSent(), 3);
  CloseHall();
  ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
