/*
 * Opens the free-gold centre from the lobby menu, by a navigation request and in the login chain,
 * and checks which tab comes first, which red dots show and what closes the view. The Centre tests
 * begin in a lobby that the shared fixture has already entered; CentreAtLogin launches and logs in
 * by itself, because its step and its offer have to be in place before the chain runs.
 * Config().reddottips feeds both the dots and the choice of the first tab, so tests that depend on
 * it clear it before they open the centre.
 */
#include "Common/ActionQueue.h"
#include "Common/Whereabouts.h"
#include "Controller/Dialog/FreeGold/FreeGoldCtrl.h"
#include "Controller/GameCtrl.h"
#include "FreeGoldTest.h"
#include "Net/BroadcastType.h"

namespace meja {
namespace {

using Centre = FreeGoldTest;

TEST_F(Centre, OpensFromTheMenuOnTheFirstTabWithADotAndShowsEachTab) {
  EXPECT_TRUE(Widget("BtnFreeGold").IsEnabled());
  Tap("BtnFreeGold");
  Advance(1s);
  EXPECT_EQ(Module<FreeGoldCtrl>().currentTab(), FreeGoldCtrl::LogInReward);
  Shot("freegold-timed");
  for (const auto& [tab, name] :
       {std::pair{1, "signin"}, {2, "tasks"}, {4, "playgift"}, {5, "videos"}}) {
    SelectTab(tab);
    Shot(std::string("freegold-") + name);
  }
  // The current tab again changes nothing.
  SelectTab(FreeGoldCtrl::Video);
  // The one call belongs to the loop's last tab; loading again at the second tap would make it
  // two.
  EXPECT_EQ(server.Calls("Base.freeMoneyVideo"), 1);
  CloseCentre();
  EXPECT_FALSE(IsShown("FreeGoldView"));
}

TEST_F(Centre, ChoosesItsFirstTabByTheRedDotsUnlessOneIsAskedFor) {
  // Each case pairs two neighbours in the order of preference, and the first of them wins: login
  // before welfare, welfare before playGifts, playGifts before videoreward, videoreward before
  // task. With no dot at all the task tab is chosen.
  const std::pair<Json, int> cases[] = {
      {Json::Object(), FreeGoldCtrl::Task},
      {{{"login", 1}, {"welfare", 1}}, FreeGoldCtrl::Login},
      {{{"welfare", 1}, {"playGifts", 1}}, FreeGoldCtrl::LogInReward},
      {{{"playGifts", 1}, {"videoreward", 2}}, FreeGoldCtrl::PlayGift},
      {{{"videoreward", 2}, {"task", 1}}, FreeGoldCtrl::Video},
  };
  for (const auto& [tips, tab] : cases) {
    // Cleared first, so that the dots of the case before cannot decide this one.
    Config().reddottips.Clear();
    Config().reddottips.Merge(tips);
    OpenCentre();
    EXPECT_EQ(Module<FreeGoldCtrl>().currentTab(), tab) << tips.Dump();
    // In the order of the tab numbers, not of preference: tab 4 reads kDots[3], "playGifts".
    constexpr const char* kDots[] = {"login", "task", "welfare", "playGifts", "videoreward"};
    for (int key = 1; key <= 5; ++key) {
      EXPECT_EQ(IsShown("BlackBack/Tab_" + std::to_string(key) + "/RedDot"),
                tips.Has(kDots[key - 1]))
          << tips.Dump() << " " << key;
    }
    CloseCentre();
  }
  // The dots of the last case are still set and playGifts is not among them, so only the request
  // can lead to this tab.
  OpenCentre(FreeGoldCtrl::PlayGift);
  EXPECT_EQ(Module<FreeGoldCtrl>().currentTab(), FreeGoldCtrl::PlayGift);
  // Asking again while it is open changes nothing.
  Navigate().Open(FreeGoldScreen{FreeGoldCtrl::Login});
  Advance(500ms);
  EXPECT_EQ(Module<FreeGoldCtrl>().currentTab(), FreeGoldCtrl::PlayGift);
}

TEST_F(Centre, RedrawsItsDotsAtARedDotPushAndGivesWayToATable) {
  Config().reddottips.Clear();
  OpenCentre();
  EXPECT_FALSE(IsShown("BlackBack/Tab_4/RedDot"));
  // The centre stays open here, so the dot must come from the push and not from a fresh opening.
  server.Broadcast(server.account(), MsgType::UpdateReddot, {{"playGifts", 1}});
  Advance(100ms);
  EXPECT_TRUE(IsShown("BlackBack/Tab_4/RedDot"));

  Games().LoginGame(GameType::Game99);
  AdvanceUntil([&] { return !Where().InLobby(); });
  Advance(1s);
  EXPECT_FALSE(IsShown("FreeGoldView"));
}

TEST_F(Centre, TheTimedRewardOfTheRoomRewardsBoxOpensOnItsTab) {
  Games().LoginGame(GameType::Game99);
  AdvanceUntil([&] { return !Where().InLobby(); });
  Advance(2s);
  // Asked for with the screen's own constant and compared with the controller's below, so the two
  // must stand for the same tab.
  Navigate().Open(FreeGoldScreen{FreeGoldScreen::kLogInRewardTab});
  Advance(1s);
  EXPECT_EQ(Module<FreeGoldCtrl>().currentTab(), FreeGoldCtrl::LogInReward);
  // At a table the wait cannot be shortened.
  EXPECT_FALSE(IsShown("BtnAds"));
  Shot("freegold-at-table");
}

TEST_F(Centre, MidnightPassingWhileItIsOpenStartsANewDayAtTheNextOpening) {
  // Five videos use up the day, so a working button after midnight shows that the count has
  // started anew.
  standing().day.videosWatched = 5;
  OpenCentre(FreeGoldCtrl::Login);
  Tap("SignIn/Reward_3");
  SeeReward();
  SelectTab(FreeGoldCtrl::Video);
  EXPECT_FALSE(Widget("Video/BtnWatch").IsEnabled());

  server.PassMidnight();
  SelectTab(FreeGoldCtrl::Task);
  SelectTab(FreeGoldCtrl::Login);
  // Yesterday's week stays as it was shown until the centre opens again.
  EXPECT_FALSE(IsShown("SignIn/Reward_4/Selected"));
  CloseCentre();

  OpenCentre(FreeGoldCtrl::Login);
  EXPECT_TRUE(IsShown("SignIn/Reward_4/Selected"));
  EXPECT_TRUE(IsShown("SignIn/Reward_3/Received"));
  Tap("SignIn/Reward_4");
  SeeReward();
  SelectTab(FreeGoldCtrl::Video);
  Tap("Video/BtnWatch");
  WatchVideo();
  SeeReward();
  // Day 3 paid 30,000 before midnight and day 4 paid 50,000 after it. The five earlier videos were
  // only set as a count, so the ledger holds a single payment of 20,000.
  EXPECT_EQ(Claimed("loginweek"), 30'000 + 50'000);
  EXPECT_EQ(Claimed("video"), 20'000);
  ExpectGoldIsTheLedgers();
}

// The seasoned player, past a newcomer's rewards and offers.
class CentreAtLogin : public StoreTest {
 protected:
  CentreAtLogin() { server.MakeSeasoned(); }
};

TEST_F(CentreAtLogin, OpensInTheLoginChainAndGivesWayToATableEnteredMeanwhile) {
  server.State<standin::FreeGold>().greetsAtLogin = true;
  int checks = 0;
  // The step counts how often the chain gets past the centre; it has to be registered before the
  // login starts the chain.
  Navigate().Register<BankruptCheckStep>([&](const BankruptCheckStep&) { ++checks; });
  Launch();
  LogInAsGuest();
  AdvanceUntil([&] { return IsShown("FreeGoldView"); });
  EXPECT_EQ(Module<FreeGoldCtrl>().currentTab(), FreeGoldCtrl::Login);
  Advance(1s);
  Shot("freegold-at-login");

  Games().LoginGame(GameType::Game99);
  AdvanceUntil([&] { return !Where().InLobby(); });
  Advance(2s);
  EXPECT_FALSE(IsShown("FreeGoldView"));
  // The rest of the chain was dropped with the table.
  EXPECT_EQ(checks, 0);
}

}  // namespace
}  // namespace meja
