/*
 * Drives the activity centre by its keys, tips and lists, with scripted notice and mail tabs so
 * that the centre's own choices can be watched. A test sets the server's answers and the tips
 * first, because opening fetches the lists and picks the starting tab from them; it then taps and
 * advances the clock to let requests finish. ExpectNothingLeft compares listeners and waiting
 * tasks with the counts taken in SetUp, so it belongs after the centre has closed. The later
 * fixtures open the centre from the login chain, which must go on once the centre closes or has
 * nothing to show.
 */
#include "ActivityTest.h"
#include "AppGame.h"
#include "Common/ActionQueue.h"
#include "Common/Destinations/Lobby.h"
#include "Common/Destinations/Store.h"
#include "Common/EventMessage.h"
#include "Common/PlayerCache.h"
#include "Controller/GameCtrl.h"
#include "Net/BroadcastType.h"

namespace meja {
namespace {

using ActivityCentre = ActivityTest;

// Builds an event whose `actkey` equals its title, so a test can light its dot by naming that
// title in the tips. The members of `more` are set on top, which is how an event gets its action,
// url or picture.
Json Event(std::string title, Json more = Json::Object()) {
  Json event{{"actkey", title}, {"title", title}};
  for (const Json::Member& member : more.Members()) event.Set(member.key, member.value);
  return event;
}

TEST_F(ActivityCentre, OpensFromTheMenuOnItsFirstEventWithTheEventsInTheColumn) {
  // Tips go by `actkey` and not by row: `topup` belongs to the second entry, so only that one of
  // the first two shows a dot.
  Tips({{"activity", {{"topup", 1}}}});
  Tap("BtnActivity");
  Advance(1s);
  ASSERT_TRUE(IsShown("ActivityView"));
  EXPECT_EQ(currentTab(), ActivityCtrl::Activity);
  EXPECT_TRUE(IsSelected(Key(1)));
  EXPECT_FALSE(IsSelected(Key(2)));
  EXPECT_EQ(Label(Key(2) + "/Label"), Served("Top-up bonus"));
  EXPECT_FALSE(IsShown("ActivityView/Loading"));
  EXPECT_FALSE(IsShown("ActivityView/ComeSoon"));
  // The marks by `tag`, and the dots by `actkey`.
  EXPECT_EQ(Widget(Key(1) + "/Mark").Sprite(), "mask_new");
  EXPECT_EQ(Widget(Key(2) + "/Mark").Sprite(), "mask_hot");
  EXPECT_FALSE(IsShown(Key(4) + "/Mark"));
  EXPECT_TRUE(IsShown(Key(2) + "/RedDot"));
  EXPECT_FALSE(IsShown(Key(1) + "/RedDot"));
  // No system tab without notices or mail.
  EXPECT_FALSE(IsShown(SystemKey(1)));
  EXPECT_FALSE(IsShown(SystemKey(2)));
  Shot("activity-partner");

  Tap(Key(4));
  Advance(1s);
  // Event tabs count on from ActivityCtrl::Activity. Key n is tab Activity + n - 1, so the fourth
  // key gives Activity + 3.
  EXPECT_EQ(currentTab(), ActivityCtrl::Activity + 3);
  EXPECT_TRUE(IsShown("ActivityView/AdImage"));
  EXPECT_FALSE(IsShown("MutualAppView"));
  Shot("activity-picture");
  CloseCentre();
  // Both tabs are closed with the centre, exactly once, although neither was ever selected here.
  EXPECT_EQ(notices.closes, 1);
  EXPECT_EQ(mail.closes, 1);
  ExpectNothingLeft();
}

TEST_F(ActivityCentre, AnEntryWhoseScreenThisClientLacksIsDrawnDisabled) {
  // As in a build without the lottery.
  Navigate().Forget<IndianaScreen>();
  // The first entry, which opening selects, runs no action.
  ListEvents({Event("plain"), Event("wheel", {{"action", "OpenLuckWheel"}}),
              Event("snatch", {{"action", "OpenSnatch"}})});
  OpenCentre();
  EXPECT_TRUE(Widget(Key(1)).IsEnabled());
  EXPECT_EQ(Widget(Key(2)).IsEnabled(), Navigate().Has<LuckwheelScreen>());
  EXPECT_EQ(Widget(Key(3)).IsEnabled(), Navigate().Has<IndianaScreen>());
  // The comparisons above would also hold if the key and the registry were wrong together, so the
  // registry's two answers are pinned here.
  EXPECT_TRUE(Navigate().Has<LuckwheelScreen>()) << "the wheel is built";
  EXPECT_FALSE(Navigate().Has<IndianaScreen>());
  CloseCentre();

  // The same for a picture whose `url` names such an action; a web page or a built screen stays.
  ListEvents(
      {Event("Lucky codes", {{"url", "OpenSnatch"}, {"thumbnail", server.Url("/event/topup.png")}}),
       Event("Lucky wheel", {{"url", "OpenLuckWheel"}, {"thumbnail", "b"}}),
       Event("Top-up weekend", {{"url", server.Url("/page/weekend")}, {"thumbnail", "c"}})});
  OpenCentre();
  EXPECT_TRUE(IsShown("ActivityView/AdImage"));
  // The picture is still drawn when its action has no screen; only its tap is switched off.
  EXPECT_FALSE(Widget("ActivityView/AdImage").IsEnabled());
  Shot("activity-picture-unserved");
  Tap(Key(2));
  Advance(500ms);
  EXPECT_TRUE(Widget("ActivityView/AdImage").IsEnabled());
  Tap(Key(3));
  Advance(500ms);
  EXPECT_TRUE(Widget("ActivityView/AdImage").IsEnabled());
  CloseCentre();
  ExpectNothingLeft();
}

TEST_F(ActivityCentre, ChoosesItsStartingTabByTheTipsAndByWhatCame) {
  // `tab` is the tab that should be current, without a value when nothing can be chosen. Without a
  // tip the order is events, notices, mail: one notice and two mails give Notice, and adding
  // events to them gives Activity.
  struct Case {
    int notices;
    int mail;
    bool hasEvents;
    Json tips;
    std::optional<int> tab;
  };
  const Case cases[] = {
      {0, 0, false, Json::Object(), std::nullopt},
      // The tip wins even over a tab that is not shown: its empty panel stands in for ComeSoon.
      {0, 0, false, {{"notice", 1}}, ActivityCtrl::Notice},
      {0, 2, false, Json::Object(), ActivityCtrl::Message},
      {1, 2, false, Json::Object(), ActivityCtrl::Notice},
      {1, 2, true, Json::Object(), ActivityCtrl::Activity},
      {1, 2, true, {{"msgSystem", 1}}, ActivityCtrl::Message},
      {1, 0, true, {{"msgSystem", 1}}, ActivityCtrl::Message},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << test.notices << " notices, " << test.mail << " mail, "
                                    << test.hasEvents << " events, tips " << test.tips.Dump());
    Lists(test.notices, test.mail);
    if (!test.hasEvents) ListEvents({});
    if (test.hasEvents) ListEvents({Event("first"), Event("second")});
    Tips(test.tips);
    OpenCentre();
    EXPECT_EQ(currentTab(), test.tab);
    EXPECT_EQ(IsShown("ActivityView/ComeSoon"), !test.tab);
    EXPECT_EQ(IsShown("ActivityView/ListBack"), test.tab.has_value());
    EXPECT_EQ(IsShown(SystemKey(1)), test.notices > 0);
    EXPECT_EQ(IsShown(SystemKey(2)), test.mail > 0);
    EXPECT_EQ(IsShown("ActivityView/AdImage"), test.tab == ActivityCtrl::Activity);
    EXPECT_EQ(IsShown("ActivityView/Notice"), test.tab == ActivityCtrl::Notice);
    EXPECT_EQ(IsShown("ActivityView/Message"), test.tab == ActivityCtrl::Message);
    // A chosen tab may have no key. In the last case the tip picks Message with 0 mails, so the
    // key is hidden and there is no selection to check on it.
    if ((test.tab == ActivityCtrl::Message && test.mail) ||
        (test.tab == ActivityCtrl::Notice && test.notices)) {
      EXPECT_TRUE(Widget("ActivityView/" + SystemKey(*test.tab)).Get("selected").Bool());
    }
    if (test.notices == 0 && test.mail > 0) {
      // The mail tab takes the notice tab's place, at the top of the block.
      EXPECT_NEAR(Widget(SystemKey(2)).LocalPosition().y, 0, 1);
    }
    if (!test.tab) Shot("activity-come-soon");
    CloseCentre();
  }
  ExpectNothingLeft();
}

TEST_F(ActivityCentre, TheMailTipWinsOverTheFirstEventWhoseActionRanAMoment) {
  ListEvents({Event("partner", {{"action", "OpenMutualApp"}})});
  Lists(0, 1);
  Tips({{"msgSystem", 1}});
  OpenCentre();
  EXPECT_EQ(currentTab(), ActivityCtrl::Message);
  // The one call shows that the first event's action did start. The mail tip then takes the
  // selection, so the partner screen must not be left on view.
  EXPECT_EQ(server.Calls("AppGuide.index"), 1);
  EXPECT_FALSE(IsShown("MutualAppView"));
  EXPECT_FALSE(IsShown("ActivityView/AdImage"));
  EXPECT_EQ(mail.shows, 1);
  // The visit spends the tip, because the scripted mail tab allows it to be cleared.
  EXPECT_EQ(Config().reddottips.Get("msgSystem"), 0);
}

TEST_F(ActivityCentre, SelectingASystemTabPutsItsTipOutUnlessRewardMailIsLeft) {
  ListEvents({Event("first")});
  Lists(1, 1);
  Tips({{"notice", 0}, {"msgSystem", 1}, {"activity", {{"first", 1}}}});
  // Plays a mail tab that still holds an unclaimed reward: the centre may show it but must leave
  // its tip on.
  mail.mayClearTip = false;
  int redraws = 0;
  Scope scope;
  Bus().Listen(scope, EventMessage::Update_Reddot, [&redraws] { ++redraws; });
  OpenCentre();
  EXPECT_EQ(currentTab(), ActivityCtrl::Message);
  EXPECT_TRUE(Config().reddottips.IsOn("msgSystem"));
  EXPECT_TRUE(IsShown(SystemKey(2) + "/RedDot"));
  EXPECT_TRUE(IsShown(Key(1) + "/RedDot"));
  // No tip has changed yet, so no redraw may have been announced.
  EXPECT_EQ(redraws, 0);

  Tap(SystemKey(1));
  Advance(500ms);
  EXPECT_EQ(currentTab(), ActivityCtrl::Notice);
  // The counters must stay level although only the mail tab had been on view.
  EXPECT_EQ(mail.hides, notices.hides);
  EXPECT_TRUE(IsShown("ActivityView/Notice"));
  EXPECT_FALSE(IsShown("ActivityView/Message"));

  mail.mayClearTip = true;
  Tap(SystemKey(2));
  Advance(500ms);
  EXPECT_FALSE(Config().reddottips.IsOn("msgSystem"));
  // One redraw for both taps: the notice tip was 0 already, so only putting out msgSystem is
  // announced.
  EXPECT_EQ(redraws, 1);
  EXPECT_FALSE(IsShown(SystemKey(2) + "/RedDot"));

  // A push of the event's own tip redraws its dot.
  server.Broadcast(server.account(), MsgType::UpdateReddot, {{"activity", {{"first", 0}}}});
  Advance(100ms);
  EXPECT_FALSE(IsShown(Key(1) + "/RedDot"));
  CloseCentre();
  // The test's own listener is on the same bus, so it must go before the listeners are counted.
  scope.Clear();
  ExpectNothingLeft();
}

// Opening selects the popup event without running its url, and a tap on the key that is already
// selected does nothing either. Only coming back to it from the second entry opens the fan page,
// and just once.
TEST_F(ActivityCentre, TheCurrentKeysTapDoesNothingAndAPopupRunsItsUrlOnlyWhenTapped) {
  ListEvents({Event("fans", {{"popup", 1}, {"url", "OpenFacebookFans"}, {"thumbnail", "x"}}),
              Event("second", {{"thumbnail", server.Url("/event/second.png")}})});
  Lists(1, 0);
  OpenCentre();
  EXPECT_TRUE(platform().social.openedPages.empty());
  Tap(Key(1));
  Advance(500ms);
  EXPECT_TRUE(platform().social.openedPages.empty());
  const int noticeShows = notices.shows;

  Tap(Key(2));
  Advance(500ms);
  Tap(Key(1));
  Advance(500ms);
  EXPECT_EQ(platform().social.openedPages, std::vector<std::string>{Config().fansUrl});
  // The fan page leaves the centre open.
  EXPECT_TRUE(IsShown("ActivityView"));
  // The second tap finds its key already selected, so the pair shows the notices once and not
  // twice.
  Tap(SystemKey(1));
  Tap(SystemKey(1));
  Advance(500ms);
  EXPECT_EQ(notices.shows, noticeShows + 1);
}

// Records whether the centre was still open when a destination opened.
template <class Screen>
struct Witness {
  // The handler captures `this`, so the witness must stay in place and outlive the openings of its
  // screen. `wasCentreOpen` holds the answer of the latest opening only.
  explicit Witness(ActivityCtrl& centre) {
    Navigate().Register<Screen>([this, &centre](const Screen&) {
      ++opens;
      wasCentreOpen = centre.IsActive();
    });
  }
  int opens = 0;
  bool wasCentreOpen = false;
};

TEST_F(ActivityCentre, APictureTapRunsItsActionOrOpensItsPageInTheWebView) {
  Witness<StoreScreen> store(centre());
  Witness<SumRechargeScreen> sumPay(centre());
  const std::string page = server.Url("/page/weekend");
  ListEvents({Event("store", {{"url", "OpenStore"}, {"thumbnail", "a"}}),
              Event("sum", {{"url", "OpenSumPay"}, {"thumbnail", "b"}}),
              Event("page", {{"url", page}, {"thumbnail", "c"}}),
              Event("nothing", {{"url", "OpenGamePlace"}, {"thumbnail", "d"}})});

  OpenCentre();
  Tap("ActivityView/AdImage");
  Advance(1s);
  EXPECT_EQ(store.opens, 1);
  EXPECT_TRUE(store.wasCentreOpen);
  EXPECT_FALSE(centre().IsOpen());

  OpenCentre();
  Tap(Key(2));
  Tap("ActivityView/AdImage");
  Advance(1s);
  EXPECT_EQ(sumPay.opens, 1);
  // The order depends on the action. The store opened while the centre was still active, whereas
  // this screen opens only after the centre has gone.
  EXPECT_FALSE(sumPay.wasCentreOpen);

  OpenCentre();
  Tap(Key(4));
  Tap("ActivityView/AdImage");
  Advance(500ms);
  // Named by `url`, an action gets no argument, so it has no game to open.
  EXPECT_TRUE(centre().IsOpen());

  Tap(Key(3));
  Tap("ActivityView/AdImage");
  Advance(500ms);
  EXPECT_EQ(platform().webView.openedUrls, std::vector<std::string>{page});
  EXPECT_TRUE(centre().IsOpen());
  // Counted while the page is open, so the one further call can only come from closing it.
  const int infos = server.Calls("Base.gameinfo");
  platform().webView.close();
  Advance(500ms);
  EXPECT_EQ(server.Calls("Base.gameinfo"), infos + 1);
  CloseCentre();
  ExpectNothingLeft();
}

TEST_F(ActivityCentre, AWebPageRunsOnlyTheActionsOfTheTable) {
  std::vector<GameType> roomLists;
  Navigate().Register<RoomSelectScreen>(
      [&roomLists](const RoomSelectScreen& screen) { roomLists.push_back(screen.game); });
  // `message` is what the page reports, `roomList` the game whose room list should open, if any,
  // and `closes` whether the centre goes with it. A game may come as a number or as digits: 9
  // opens Gaple and "13" opens Remi, while "nine" does nothing.
  struct Case {
    Json message;
    std::optional<GameType> roomList;
    bool closes;
  };
  const Case cases[] = {
      {{{"func", "OpenGamePlace"}, {"game", 9}}, GameType::GameGaple, true},
      {{{"func", "OpenGamePlace"}, {"game", "13"}}, GameType::GameRemi, true},
      {{{"func", "OpenGamePlace"}, {"game", "nine"}}, std::nullopt, false},
      // No table of this client plays them.
      {{{"func", "OpenGamePlace"}, {"game", 99}}, std::nullopt, false},
      {{{"func", "OpenGamePlace"}, {"game", 0}}, std::nullopt, false},
      {{{"func", "OpenGamePlace"}}, std::nullopt, false},
      {{{"func", "Close"}}, std::nullopt, false},
      {{{"func", "New"}}, std::nullopt, false},
      {{{"func", "OpenBrowser"}}, std::nullopt, false},
      {{{"game", 9}}, std::nullopt, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.message.Dump());
    OpenCentre();
    roomLists.clear();
    // No page has to be opened first: the centre hears the web view's reports for as long as it is
    // open.
    platform().webView.Report(test.message);
    Advance(1s);
    EXPECT_EQ(roomLists.empty() ? std::nullopt : std::optional(roomLists.front()), test.roomList);
    EXPECT_EQ(centre().IsOpen(), !test.closes);
    // The next case opens the centre anew, so a centre that the message left open is closed here.
    if (centre().IsOpen()) CloseCentre();
  }

  OpenCentre();
  platform().webView.Report({{"func", "OpenBrowser"}, {"url", "https://meja.example/rules"}});
  Advance(500ms);
  EXPECT_EQ(platform().app.openedUrls, std::vector<std::string>{"https://meja.example/rules"});
  EXPECT_TRUE(centre().IsOpen());
  CloseCentre();
  // A closed centre hears no page.
  platform().webView.Report({{"func", "OpenGamePlace"}, {"game", 9}});
  Advance(500ms);
  // The last case cleared this list and opened nothing, so an entry now could only come from the
  // message above.
  EXPECT_TRUE(roomLists.empty());
  ExpectNothingLeft();
}

// The lists are fetched one after the other: notices, mail, events. If the notices are refused,
// neither later request goes out; if the mail is lost, it has been asked for once and the events
// not at all. In both rounds Loading stays on view and no tab is chosen.
TEST_F(ActivityCentre, TheLoadingStopsAtTheFirstListThatFails) {
  for (const bool isLost : {false, true}) {
    SCOPED_TRACE(isLost ? "lost" : "refused");
    const int mailCalls = server.Calls("Message.syslog");
    const int eventCalls = server.Calls("Base.activity");
    if (isLost) {
      server.Fail("Message.syslog");
    } else {
      server.Refuse("Base.notice", 1, "The notices are resting.");
    }
    OpenCentre();
    DismissAlert();
    EXPECT_EQ(server.Calls("Message.syslog"), mailCalls + (isLost ? 1 : 0));
    EXPECT_EQ(server.Calls("Base.activity"), eventCalls);
    EXPECT_TRUE(IsShown("ActivityView/Loading"));
    EXPECT_FALSE(currentTab().has_value());
    Shot(isLost ? "activity-mail-lost" : "activity-notices-refused");
    CloseCentre();
    // Both faults are lifted and the scripted answers set again, so that the next round starts
    // like the first.
    server.Restore("Base.notice");
    server.Restore("Message.syslog");
    Lists(0, 0);
  }
  ExpectNothingLeft();
}

TEST_F(ActivityCentre, ListsThatComeAfterTheCloseAreDropped) {
  // OpenCentre lets one second pass, so the centre closes while this answer is still out; the
  // answer then arrives within the three seconds that follow.
  server.Delay("Base.activity", 2s);
  OpenCentre();
  Back();
  Advance(3s);
  EXPECT_FALSE(centre().IsOpen());
  ExpectNothingLeft();
  // Every opening asks again.
  server.Restore("Base.activity");
  const int calls = server.Calls("Base.notice");
  OpenCentre();
  EXPECT_EQ(server.Calls("Base.notice"), calls + 1);
  EXPECT_EQ(currentTab(), ActivityCtrl::Activity);
}

TEST_F(ActivityCentre, GivesWayToATable) {
  OpenCentre();
  Games().LoginGame(GameType::Game99);
  // The time to reach the table is not fixed, so the test waits for the lobby to be left before it
  // looks at the centre.
  AdvanceUntil([&] { return !Where().InLobby(); });
  Advance(1s);
  EXPECT_FALSE(IsShown("ActivityView"));
}

// Runs the login chain's own step instead of the menu key. `nextSteps` counts how often the chain
// has gone on, which shows whether the step passed at once or waited for the centre to close.
class DailyActivity : public ActivityTest {
 protected:
  // Leaves exactly the named switch on. A key that is none of the three turns them all off.
  void SwitchOn(std::string_view key) {
    for (const char* each : {"open_activity", "open_syslog", "open_notice"}) {
      Config().switches.Set(each, each == key ? 1 : 0);
    }
  }
  // The login chain's step, with a step after it that counts.
  void RunStep() {
    // Queued before the step opens, so that it is already waiting when the step passes on.
    AddAction([this] { ++nextSteps; });
    Navigate().Open(DailyActivityStep{});
    Advance(1s);
  }
  int nextSteps = 0;
};

TEST_F(DailyActivity, OpensOnceADayWhileOneOfItsSwitchesIsOn) {
  SwitchOn("open_syslog");
  RunStep();
  EXPECT_TRUE(IsShown("ActivityView"));
  // The day is stored on opening, not on closing, while the chain is still held at 0 further
  // steps.
  EXPECT_EQ(Cache().GetValue("DayActivity"), "2024-05-15");
  EXPECT_EQ(nextSteps, 0);
  CloseCentre();
  EXPECT_EQ(nextSteps, 1);

  // The stored day is still today, so the step shows nothing and passes on at once: the count goes
  // from 1 to 2.
  RunStep();
  EXPECT_FALSE(IsShown("ActivityView"));
  EXPECT_EQ(nextSteps, 2);

  // The date changes while the centre is open from the menu: the next day's step stores the day,
  // and the chain goes on when the centre closes.
  OpenCentre();
  platform().clock.offsetSeconds += 24 * 60 * 60;
  RunStep();
  EXPECT_EQ(Cache().GetValue("DayActivity"), "2024-05-16");
  EXPECT_EQ(nextSteps, 2);
  CloseCentre();
  EXPECT_EQ(nextSteps, 3);
  ExpectNothingLeft();
}

TEST_F(DailyActivity, PassesOnAndStoresNothingWhileItsSwitchesAreOff) {
  SwitchOn("");
  RunStep();
  EXPECT_FALSE(IsShown("ActivityView"));
  EXPECT_EQ(nextSteps, 1);
  EXPECT_EQ(Cache().GetValue("DayActivity"), "");
  // The menu's opening neither reads nor writes the day.
  OpenCentre();
  CloseCentre();
  EXPECT_EQ(Cache().GetValue("DayActivity"), "");
}

// The seasoned player, past a newcomer's rewards and offers.
class ActivityAtLogin : public StoreTest {
 protected:
  // Done in the constructor, so the account is already seasoned when the test launches the client
  // and logs in.
  ActivityAtLogin() { server.MakeSeasoned(); }
};

TEST_F(ActivityAtLogin, TheStandInsSwitchesOpenTheCentreInTheLoginChain) {
  server.State<standin::Activities>().greetsAtLogin = true;
  Launch();
  LogInAsGuest();
  EXPECT_TRUE(AdvanceUntil([&] { return IsShown("ActivityView"); }, 10s));
  Advance(1s);
  EXPECT_EQ(Module<ActivityCtrl>().currentTab(), ActivityCtrl::Activity);
  Shot("activity-at-login");
}

}  // namespace
}  // namespace meja
