// The two halls' rules dialogs and the banker queue, each on its own, with the hall's sending and
// hearing played by the test.
#include <gtest/gtest.h>

#include "Common/Functions.h"
#include "Game99H/Desc99HControl.h"
#include "GameBase/BankerHall/BankerQueue.h"
#include "GameBase/BankerHall/HallLines.h"
#include "GameSakongH/DescSakongHControl.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Net/Proto/RoomServer99H.pb.h"
#include "Net/Proto/RoomServerSakongH.pb.h"
#include "Support/ClientTest.h"
#include "Support/HallPlayers.h"
#include "Support/OnlineTest.h"

namespace meja {
namespace {

// Plays the hall: counts what is asked and answers when told.
struct FakePoolLine {
  // The functions capture this, so the fake must outlive the dialog that holds the line. A test
  // answers by calling answering itself, at the moment it chooses.
  PoolLine Line() {
    return {.listen =
                [this](Scope& scope, std::function<void(const PoolPage&)> answer) {
                  // Each new listener replaces the last one, and the callback is bound to the
                  // listener's scope, so an answer after the dialog has closed reaches no one.
                  answering = Callback<const PoolPage&>(scope, std::move(answer));
                },
            .ask = [this] { ++asked; }};
  }

  int asked = 0;
  Callback<const PoolPage&> answering;
};

// The name is pasted into JSON text as it is, so it must hold no quote or backslash.
PoolWinner Winner(std::string name, int64_t money) {
  PoolWinner winner{
      .player = PlayerPublicInfo::Parse(Format(R"({"name": "%s", "sex": 1, "avatar": ""})", name)),
      .money = money};
  return winner;
}

class HallRules : public ClientTest {
 protected:
  // A new fixture for each test starts the count of asks at 0.
  FakePoolLine pool;
};

// The rules are opened with tab 2 and still show the first page: only a request for the hit pool
// is followed.
TEST_F(HallRules, TheQiuQiuRulesOpenAtTheFirstTabUnlessTheHitPoolIsAsked) {
  auto& rules = Module<game99h::Desc99HControl>();
  rules.New({.tab = 2, .pool = pool.Line()});
  Advance(0.5s);
  EXPECT_EQ(rules.currentTab(), game99h::Desc99HTab::CompareRule);
  EXPECT_TRUE(IsShown("PokerDesc99HView/CompareRule"));
  // The unselected tabs do not share one sprite: the middle two use tab_off3 and the last one
  // tab_off.
  EXPECT_EQ(Widget("Tabs/Tab_1").Sprite(), "tab_on");
  EXPECT_EQ(Widget("Tabs/Tab_2").Sprite(), "tab_off3");
  EXPECT_EQ(Widget("Tabs/Tab_3").Sprite(), "tab_off3");
  EXPECT_EQ(Widget("Tabs/Tab_4").Sprite(), "tab_off");
  EXPECT_TRUE(IsShown("Tabs/Tab_1/Label_On"));
  EXPECT_FALSE(IsShown("Tabs/Tab_2/Label_On"));
  // Opening at another page must not ask for the pool.
  EXPECT_EQ(pool.asked, 0);
  Shot("hall-rules-qiuqiu");
  Tap("Tabs/Tab_2");
  EXPECT_TRUE(IsShown("DoubleRule"));
  EXPECT_FALSE(IsShown("CompareRule"));
  Shot("hall-rules-qiuqiu-payouts");

  Back();
  // The closing takes time, so the dialog is checked only after it has run.
  Advance(0.5s);
  EXPECT_FALSE(rules.IsOpen());
  EXPECT_FALSE(IsShown("PokerDesc99HView"));
}

// Counts the asks over three showings: the opening, the return to the tab, and a second opening.
TEST_F(HallRules, TheQiuQiuHitPoolTabAsksAtEveryShowingAndFillsThePage) {
  auto& rules = Module<game99h::Desc99HControl>();
  rules.New({.tab = game99h::Desc99HTab::HitPot, .pool = pool.Line()});
  Advance(0.5s);
  EXPECT_EQ(pool.asked, 1);
  ASSERT_TRUE(rules.hitPool() && rules.hitPool()->IsCreated());
  EXPECT_FALSE(IsShown("CompareRule"));

  pool.answering(PoolPage{.winners = {Winner("Sari", 125'000), Winner("Budi", 3'000)},
                          .ratios = {50, 30, 15, 5, 1},
                          .fee = 5});
  // The fee of 5 from the page replaces the 4 that a page without one shows; the 2 is the default
  // here.
  EXPECT_EQ(Label("instructions"), Format(_txt(PoolRulesKey()), 5, 2));
  // The fourth of the ratios 50, 30, 15, 5, 1.
  EXPECT_EQ(Label("proportion4/proport"), "5%");
  // Two winners fill two rows, and the third row stays off.
  EXPECT_TRUE(IsShown("history_sp2"));
  EXPECT_FALSE(IsShown("history_sp3"));
  EXPECT_EQ(Label("history_sp1/money"), Figures("125,000"));
  EXPECT_FALSE(IsShown("notRecord"));
  Shot("hall-rules-qiuqiu-hitpool");

  // Going away and back is a second showing, so it asks again even though the first answer had
  // arrived.
  Tap("Tabs/Tab_1");
  EXPECT_FALSE(IsShown("HitPoolHelpView"));
  Tap("Tabs/Tab_4");
  EXPECT_EQ(pool.asked, 2);
  // A page without winners swaps the history for the notRecord sign and falls back to the figures
  // 4 and 2.
  pool.answering(PoolPage{});
  EXPECT_TRUE(IsShown("notRecord"));
  EXPECT_FALSE(IsShown("historyRoot"));
  EXPECT_TRUE(Sees(Format(_txt(PoolRulesKey()), 4, 2)));

  rules.Close();
  pool.answering(PoolPage{.fee = 9});  // No one hears it.
  Advance(0.5s);
  rules.New({.tab = game99h::Desc99HTab::HitPot, .pool = pool.Line()});
  // One for the first opening, one for the return to the tab and one for this opening; the answer
  // after the close added nothing.
  EXPECT_EQ(pool.asked, 3);
}

// The drag covers 30 units while the next item lies at 362, so the page must follow the drag's
// direction; the nearest item would still be the first.
TEST_F(HallRules, TheQiuQiuOperationPageSnapsToTheItemItWasDraggedTowards) {
  auto& rules = Module<game99h::Desc99HControl>();
  rules.New({.tab = game99h::Desc99HTab::Operate, .pool = pool.Line()});
  Advance(0.5s);
  // The opening asked for the operation page but stands at the first tab, so the tap is needed to
  // reach it.
  Tap("Tabs/Tab_3");
  EXPECT_EQ(Widget("OperateTabs/Tab_1").Sprite(), "tab_on1");
  Drag("Operate/ScrollView", {0, 30});
  // Gives the snap time to finish, so that the offset read next is the resting one.
  Advance(1s);
  EXPECT_EQ(Widget("Operate/ScrollView").ScrollOffset().y, 362);
  EXPECT_EQ(Widget("OperateTabs/Tab_2").Sprite(), "tab_on1");
  EXPECT_EQ(Widget("OperateTabs/Tab_1").Sprite(), "tab_off1");
  Shot("hall-rules-qiuqiu-operate");
  // The page's own tabs scroll it as well: the first one brings the offset back to 0.
  Tap("OperateTabs/Tab_1");
  Advance(0.5s);
  EXPECT_EQ(Widget("Operate/ScrollView").ScrollOffset().y, 0);
}

TEST_F(HallRules, TheLanguagePagesShowThePlayersLanguage) {
  // The language is set before the dialog opens, so that the pages are built for it.
  Config().languageName = "th";
  Module<game99h::Desc99HControl>().New({.pool = pool.Line()});
  Advance(0.5s);
  // The pictures belong to the DoubleRule page, which is not in view after a plain opening, so the
  // test reads each node's IsActive and not IsShown.
  const Node pictures = Widget("PokerDesc99HView").Find("DoubleRule/ScrollView/Pictures");
  EXPECT_TRUE(pictures.Child("th").IsActive());
  EXPECT_FALSE(pictures.Child("en").IsActive());
  EXPECT_FALSE(pictures.Child("id").IsActive());
}

// Unlike the QiuQiu dialog, this one keeps the page for as long as it is open: coming back to the
// tab shows the answer without a new ask.
TEST_F(HallRules, TheSamgongRulesAskForThePoolOnceAnOpening) {
  auto& rules = Module<sakongh::DescSakongHControl>();
  rules.New({.pool = pool.Line()});
  Advance(0.5s);
  EXPECT_TRUE(IsShown("PokerDesc_1"));
  EXPECT_TRUE(IsShown("Tabs/Tab1/Tab"));
  EXPECT_FALSE(IsShown("Tabs/Tab2/Tab"));
  Shot("hall-rules-samgong");
  Tap("Tabs/Tab2");
  Shot("hall-rules-samgong-special");
  // The pool tab is shown and left again before the answer comes, so the answer has to be kept
  // until the tab is next shown.
  Tap("Tabs/Tab3");
  Tap("Tabs/Tab1");
  pool.answering(PoolPage{
      .winners = {Winner("Sari", 480'000), Winner("Budi", 215'000), Winner("Ayu", 96'500),
                  Winner("Somchai", 42'000), Winner("Wayan", 18'000), Winner("Nisa", 7'500)},
      .ratios = {50, 30, 20}});  // While another tab shows.
  Tap("Tabs/Tab3");
  // Still one, after two showings of the pool tab.
  EXPECT_EQ(pool.asked, 1);
  EXPECT_TRUE(Sees(Format(_txt(PoolRulesKey()), 4, 2)));
  // Three ratios came, so the third rate has its figure and the fourth and fifth are off.
  EXPECT_EQ(Label("goldRate/rate3"), "20%");
  EXPECT_FALSE(IsShown("goldRate/rate4"));
  EXPECT_FALSE(IsShown("goldRate/rate5"));
  EXPECT_TRUE(IsShown("reward/history_sp4"));
  EXPECT_EQ(Label("reward/history_sp4/name"), "Somchai");
  EXPECT_FALSE(IsShown("notRecord"));
  // The block below the rules text moves with the text's height: a label 120 high would put it at
  // 202 - 120 - 100 = -18. The test measures the label, since its height depends on the text.
  const Node describe = Widget("PokerDesc/describeLabel");
  EXPECT_EQ(Widget("PokerDesc/nextReward").LocalPosition(),
            (Vec2{148, 202 - describe.LabelSize().y - 100}));
  Shot("hall-rules-samgong-hitpool");

  Back();
  Back();  // The second finds it closing, and goes no further.
  Advance(0.5s);
  EXPECT_FALSE(rules.IsOpen());
  rules.New({.tab = sakongh::DescSakongHTab::HitPot, .pool = pool.Line()});
  Advance(0.5s);
  // A new opening asks afresh: one for each of the two.
  EXPECT_EQ(pool.asked, 2);
  pool.answering(PoolPage{});
  EXPECT_TRUE(IsShown("PokerDesc/nextReward/notRecord"));
  EXPECT_FALSE(IsShown("PokerDesc/nextReward/reward"));
}

// A tap anywhere on the panel starts the closing, and from then on the back area takes no tap, so
// the dialog cannot be closed twice.
TEST_F(HallRules, ATapOnTheSamgongPanelClosesItOnce) {
  auto& rules = Module<sakongh::DescSakongHControl>();
  rules.New({.pool = pool.Line()});
  Advance(0.5s);
  Tap("PokerDesc_1");
  EXPECT_FALSE(TryTap(Widget("PokerDescBack")));
  Advance(0.5s);
  EXPECT_FALSE(rules.IsOpen());
}

// Plays the hall for the banker queue.
struct FakeBankerLine {
  // Besides the two answers, which the test gives through list and queued, the line records what
  // the queue sends and the state it reports for the menu.
  BankerLine Line() {
    return {.listenList =
                [this](Scope& scope, std::function<void(const BankerList&)> answer) {
                  // As in FakePoolLine, the callback lives only as long as the scope of the dialog
                  // that listens.
                  list = Callback<const BankerList&>(scope, std::move(answer));
                },
            .listenQueued =
                [this](Scope& scope, std::function<void(int)> answer) {
                  queued = Callback<int>(scope, std::move(answer));
                },
            .askList = [this] { ++asked; },
            .send = [this](BankerFlag flag) { sent.push_back(flag); },
            .setState = [this](int state) { menuState = state; }};
  }

  int asked = 0;
  std::vector<BankerFlag> sent;
  // Starts at a value that no test expects, so a state that is never reported fails the check.
  int menuState = -1;
  Callback<const BankerList&> list;
  Callback<int> queued;
};

// Every entry has 1,500,000 to begin with; a test that needs the sums to differ adds to it.
BankerEntry Entry(int64_t uid, std::string name, int bankTimes = 0) {
  return {.uid = uid,
          .bankTimes = bankTimes,
          .player = PlayerPublicInfo::Parse(Format(R"({"name": "%s", "vipLv": 2})", name)),
          .money = 1'500'000};
}

class BankerQueueTest : public ClientTest {
 protected:
  BankerControl& queue() { return Module<BankerControl>(); }
  // Takes the state that the hall knows before the list is answered; the answer may bring another.
  void Open(int state) { queue().New({.state = state, .line = line.Line()}); }

  FakeBankerLine line;
};

TEST_F(BankerQueueTest, ShowsTheBankerAndTheQueueWithRowsAddedBelow) {
  // The player is uid 33, the third of the entries 31 to 37, so row 3 is his own.
  Player().playerId = 33;
  Player().name = "Guest1";
  Open(kMayApply);
  // A second opening while the first waits for its list must not ask again.
  Open(kMayApply);
  EXPECT_EQ(line.asked, 1);
  EXPECT_FALSE(IsShown("Banker99HView"));  // Not before the answer.
  BankerList list{.minMoney = 2'000'000, .maxBanks = 5, .state = kMayApply};
  for (int uid = 31; uid <= 37; ++uid) {
    list.entries.push_back(Entry(uid, uid == 33 ? Player().name : CrowdName(uid), 3));
    // The sums fall down the list: uid 31 gets 1,500,000 + 6 × 450,000 = 4,200,000 and uid 37
    // stays at 1,500,000.
    list.entries.back().money += (37 - uid) * 450'000;
  }
  line.list(list);
  Advance(0.5s);
  EXPECT_EQ(Label("DescLabel"), Format(_txt("上庄需要%s(每轮坐庄%s局)"), Figures("2,000,000"), 5));
  EXPECT_EQ(Label("BtnSubmit/Label"), _txt("申请上庄"));
  // Rows stand 90 apart, so the seventh lies at -297 - 90 = -387.
  EXPECT_EQ(Widget("Bankers/Banker6").LocalPosition(), (Vec2{0, -297}));
  EXPECT_EQ(Widget("Bankers/Banker7").LocalPosition(), (Vec2{0, -387}));
  // The first entry is the one who banks now: he shows the icon and his count of rounds, while
  // those after him show the waiting mark and their place.
  EXPECT_TRUE(Widget("Banker1/IconSprite").IsShown());
  EXPECT_EQ(Label("Banker1/BankerCount"), "3");
  EXPECT_FALSE(IsShown("Banker1/BankerWait"));
  EXPECT_EQ(Label("Banker3/LabelIndex"), "3");
  EXPECT_TRUE(Widget("Banker3/BankerWait").IsShown());
  // Rows 1 and 3 have different sprites, so this is no striping of odd and even rows: the player's
  // own row stands out.
  EXPECT_EQ(Widget("Banker3").Sprite(), "noseat_itembg1");
  EXPECT_EQ(Widget("Banker1").Sprite(), "noseat_itembg2");
  EXPECT_FALSE(IsShown("PromptLabel"));
  EXPECT_EQ(line.menuState, kMayApply);
  Shot("hall-banker-queue");
}

TEST_F(BankerQueueTest, AnEmptyQueueShowsThePrompt) {
  Open(kMayApply);
  // The list has no minimum and no round limit, so the description shows a plain 0 for both.
  line.list(BankerList{.state = kMayApply});
  Advance(0.5s);
  EXPECT_TRUE(IsShown("PromptLabel"));
  EXPECT_FALSE(IsShown("Banker1"));
  EXPECT_EQ(Label("DescLabel"), Format(_txt("上庄需要%s(每轮坐庄%s局)"), "0", 0));
  Shot("hall-banker-queue-empty");
}

// The dialog opens with one state and the answer may bring another; the caption, the flag sent and
// the warning must all come from the answer. In the second case it opens as kMayApply, is answered
// kIsBanker, and so sends kStepDown with the warning.
TEST_F(BankerQueueTest, SubmitFollowsTheStateOfTheAnswer) {
  const struct {
    int opened;
    int answered;
    BankerFlag flag;
    bool warns;
  } kCases[] = {{kMayApply, kMayApply, kApply, false},
                {kMayApply, kIsBanker, kStepDown, true},
                {kIsBanker, kInQueue, kStepDown, false}};
  for (const auto& each : kCases) {
    SCOPED_TRACE(each.answered);
    // The same fake serves all three cases, so the last case's flag has to go before the next
    // check.
    line.sent.clear();
    Open(each.opened);
    line.list(BankerList{.entries = {Entry(1, "Dealer")}, .state = each.answered});
    Advance(0.5s);
    EXPECT_EQ(line.menuState, each.answered);
    EXPECT_EQ(Label("BtnSubmit/Label"), _txt(BankerStateCaption(each.answered)));
    Tap("BtnSubmit");
    EXPECT_EQ(line.sent, std::vector<BankerFlag>{each.flag});
    // Only the player who banks now is told that he steps down after the round; leaving the queue
    // sends the same flag without a word.
    EXPECT_EQ(Sees(_txt("当局结束后下庄")), each.warns);
    // Long enough for the dialog to close and for the warning of one case to be gone before the
    // next case looks for it.
    Advance(2.5s);
    EXPECT_FALSE(queue().IsOpen());
  }
}

TEST_F(BankerQueueTest, AJoinedQueueTellsThePlaceAndTheMenu) {
  Open(kMayApply);
  line.list(BankerList{.entries = {Entry(1, "Dealer")}, .state = kMayApply});
  Advance(0.5s);
  // The answer to an application carries the number of players ahead, which the toast repeats.
  line.queued(2);
  // Joining changes the state in three places: the hall's menu, the queue's own state and the
  // button's caption.
  EXPECT_EQ(line.menuState, kInQueue);
  EXPECT_EQ(queue().bankerState(), kInQueue);
  EXPECT_EQ(Label("BtnSubmit/Label"), _txt("取消排队"));
  EXPECT_TRUE(Sees(Format(_txt("申请上庄成功,您前面还有[ffe25d]%s[-]位"), 2)));
}

TEST_F(BankerQueueTest, AListThatNeverComesClosesTheDialogWithTheNetworkToast) {
  Open(kMayApply);
  // The two waits bracket the limit: still open after 4.5 seconds, closed by 5.5.
  Advance(4.5s);
  EXPECT_TRUE(queue().IsOpen());
  Advance(1s);
  EXPECT_FALSE(queue().IsOpen());
  EXPECT_TRUE(Sees(_txt("网络错误，请检查网络后重试!")));
  Advance(3s);
  Open(kMayApply);  // The banker button works again.
  // The first opening asked once, and the timeout must leave nothing behind that holds back the
  // second ask.
  EXPECT_EQ(line.asked, 2);
}

// The lines that the halls hand the controls, on the wire.
class HallLinesOnline : public OnlineTest {};

// Here PoolLineOf stands in the fake's place, so the ask is counted at the server and the page is
// read from a real BigPotInfo.
TEST_F(HallLinesOnline, TheQiuQiuPoolPageIsAskedAndReadFromTheHallsOwnMessages) {
  SignIn();
  Module<game99h::Desc99HControl>().New(
      {.tab = game99h::Desc99HTab::HitPot,
       .pool = PoolLineOf<game99h::BigPotInfo>(game99h::CLIENT_MSG99H_GET_POT_INFO,
                                               game99h::SERVER_MSG99H_POT_INFO)});
  Advance(0.5s);
  EXPECT_EQ(server.Count(game99h::CLIENT_MSG99H_GET_POT_INFO), 1);
  game99h::BigPotInfo info;
  // The recover figure is set to 0 on purpose: it must show as 0, not as the 2 of a page that
  // lacks it.
  info.set_pot_recover(0);
  info.add_pot_ratio(60);
  game99h::UserWinPotInfo& winner = *info.add_user_info();
  winner.set_uid(5);
  // Player info that cannot be parsed must not cost the row: the winner's money is still shown.
  winner.set_user_info("not json");
  winner.set_allot_money(7'000);
  server.Push(game99h::SERVER_MSG99H_POT_INFO, info);
  Advance(0.1s);
  EXPECT_TRUE(Sees(Format(_txt(PoolRulesKey()), 4, 0)));
  EXPECT_EQ(Label("proportion1/proport"), "60%");
  EXPECT_EQ(Label("history_sp1/money"), Figures("7,000"));
}

TEST_F(HallLinesOnline, TheSamgongBankerQueueAsksAppliesAndHearsItsPlace) {
  SignIn();
  int menuState = -1;
  // The message names run against their use: BeBanerkRepMsg is what the client sends to apply, and
  // BeBanerkReqMsg is the server's answer with the place in the queue.
  Module<BankerControl>().New(
      {.state = kMayApply,
       .line = BankerLineOf<sakongh::BanerkListRepMsg, sakongh::BeBanerkRepMsg,
                            sakongh::BeBanerkReqMsg>(
           {.askList = sakongh::CLIENT_MSGSAKONGH_WAIT_BANKERLIST,
            .list = sakongh::SERVER_MSGSAKONGH_REP_BANKERLIST,
            .request = sakongh::CLIENT_MSGSAKONGH_BE_BANKER,
            .queued = sakongh::SERVER_MSGSAKONGH_REP_BEBANKER_SUCC},
           [&](int state) { menuState = state; }),
       .prefab = "BankerSakongHView"});
  Advance(0.1s);
  EXPECT_EQ(server.Count(sakongh::CLIENT_MSGSAKONGH_WAIT_BANKERLIST), 1);
  sakongh::BanerkListRepMsg list;
  list.set_min_money(500'000);
  list.set_max_banks(8);
  list.set_bank_show_flag(kMayApply);
  sakongh::BankerInfo& banker = *list.add_bank_info();
  banker.set_uid(1);
  banker.set_bank_tms(2);
  banker.set_user_info(R"({"name": "House"})");
  banker.set_user_money(9'000'000);
  server.Push(sakongh::SERVER_MSGSAKONGH_REP_BANKERLIST, list);
  Advance(0.5s);
  // The path starts at the prefab named in New, so this also shows that Samgong's own view was
  // opened.
  EXPECT_EQ(Label("BankerSakongHView/Banker1/PlayerName"), "House");
  EXPECT_EQ(menuState, kMayApply);
  Tap("BtnSubmit");
  Advance(0.1s);
  // The server reads the application back as the type the client sent, and the flag follows the
  // kMayApply of the list.
  EXPECT_EQ(server.Last<sakongh::BeBanerkRepMsg>(sakongh::CLIENT_MSGSAKONGH_BE_BANKER).flag(),
            kApply);
  sakongh::BeBanerkReqMsg queued;
  // With no one ahead the player still counts as queued, so the menu must move to kInQueue on 0
  // too.
  queued.set_wait_cnt(0);
  server.Push(sakongh::SERVER_MSGSAKONGH_REP_BEBANKER_SUCC, queued);
  Advance(0.1s);  // Closing still, it hears the answer.
  EXPECT_EQ(menuState, kInQueue);
}

}  // namespace
}  // namespace meja
