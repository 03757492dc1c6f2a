// The rating prompt and the win-streak share, offered after leaving a QiuQiu table of the stand-in.
#include "Common/ActionQueue.h"
#include "Common/Amount.h"
#include "Common/Destinations/Rewards.h"
#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "Common/LogEvent.h"
#include "Common/PlayerCache.h"
#include "Controller/Dialog/Rewards/ShareStreakCtrl.h"
#include "Controller/GameCtrl.h"
#include "Controller/LoginCtrl.h"
#include "Host/Runtime/Clock.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Support/FakePlatform.h"
#include "Support/OnlineTest.h"
#include "standin/Tables/TableScript.h"

namespace meja {
namespace {

class AfterGame : public OnlineTest {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    // No hand is dealt: the test says which games were won.
    server.State<standin::TableScript>().dealing = false;
    EnterLobby();
    WatchTheChainsEnd();
  }
  // Every money check ends in the bankrupt check, which the test counts: the player is short of
  // gold, has never paid and is offered no first purchase.
  void WatchTheChainsEnd() {
    // These settings and the handler below belong to the running client, so the helpers that log
    // in again call this method afterwards.
    Config().bankruptMoney = kMostGold;
    Player().paysum = 0;
    Config().switches.Set("firstpay", 0);
    Navigate().Register<BankruptCheckStep>([this](const auto&) {
      ++moneyChecks;
      // The handler takes the place of a step that the queue waits for, so it has to pass the
      // queue on itself.
      DoAction();
    });
  }
  void LogInAgain() {
    // Stored counts outlive the restart: TotalLogin goes on from 2 to 3 across it.
    RestartClient();
    EnterLobby();
    WatchTheChainsEnd();
  }
  // Signs out and in again without a restart, past the pop-ups of the login.
  void LogInInThisRun() {
    Scope scope;
    // Once the lobby is reached, a step is queued that empties the queue, which drops the pop-ups
    // waiting behind it. The listener lasts only as long as the scope, so later logins are not
    // affected.
    Bus().Listen(scope, EventMessage::Login_Lobby, [] { AddAction(ClearAction); });
    Module<LoginCtrl>().Logout(/*relogin=*/true);
    LogInAsGuest();
    Advance(1s);
    ClearAction();
    WatchTheChainsEnd();
  }
  void Enter() {
    Games().LoginGame(GameType::Game99);
    AdvanceUntil([] { return Games().GetCurrentGame() && Games().GetCurrentGame()->IsReady(); });
  }
  // The player's results at the table, in this order.
  void Results(std::vector<bool> results, GameType type = GameType::Game99) {
    for (const bool isWin : results) Bus().Publish(EventMessage::Game_Result, isWin, type);
    Frame();
  }
  void Play(std::vector<bool> results) {
    Enter();
    Results(std::move(results));
  }
  void Leave() {
    // Taken before the leave, so that MoneyChecked counts only the checks that this leave leads
    // to.
    checksAtLeave = moneyChecks;
    Games().QuitGame();
    AdvanceUntil([] { return !Games().GetCurrentGame(); });
    Advance(1s);
    // Has to be kept at this moment: closing an offer later also lets the money check run, and
    // MoneyChecked alone could no longer tell the two cases apart.
    leftWithoutOffer = MoneyChecked();
  }
  // The stand-in's day follows the device's.
  void PassMidnight() {
    const Clock& clock = Module<Clock>();
    const std::tm now = clock.LocalTime(clock.UnixSeconds());
    // Adds what is left of the local day. At 21:30:00 that is 86,400 - 77,400 = 9,000 seconds,
    // which lands on 00:00:00 of the next day.
    platform().clock.offsetSeconds +=
        24 * 3600 - (now.tm_hour * 3600 + now.tm_min * 60 + now.tm_sec);
  }
  bool MoneyChecked() const { return moneyChecks > checksAtLeave; }
  void WinFive() { Play({true, true, true, true, true}); }
  void Close(std::string_view dialog) {
    Tap(std::string(dialog) + "/BtnClose");
    Advance(1s);
  }
  std::vector<AnalyticsRecord> Reviews() {
    return platform().analytics.Named(LogEvent::Event_Review);
  }

  int moneyChecks = 0;
  int checksAtLeave = 0;
  bool leftWithoutOffer = false;
};

TEST_F(AfterGame, TheRatingPromptComesAtTheThirdLoginAfterThreeWinsInARowAndNeverAgain) {
  EXPECT_EQ(Cache().GetNumber("TotalLogin"), 1);
  Play({true, true, true});
  Leave();
  EXPECT_TRUE(leftWithoutOffer);

  // A second login in the same run counts once, as one in a new run does.
  LogInInThisRun();
  EXPECT_EQ(Cache().GetNumber("TotalLogin"), 2);
  LogInAgain();
  EXPECT_EQ(Cache().GetNumber("TotalLogin"), 3);

  // The streak spans tables and logins; a tournament's results neither add to it nor break it.
  Play({true, false, true});
  Leave();
  EXPECT_FALSE(IsShown("ReviewView"));
  Enter();
  Results({true, false}, GameType::Game99Sng);
  // The table before ended with a run of 1 after its loss. The tournament's win and loss are
  // skipped, so these two wins make 3.
  Results({true, true});
  Leave();
  ASSERT_TRUE(IsShown("ReviewView"));
  EXPECT_FALSE(leftWithoutOffer);
  EXPECT_TRUE(Widget("ReviewView/BtnFeedback").IsEnabled());
  Shot("rating-prompt");

  Tap("ReviewView/BtnGo");
  Advance(1s);
  EXPECT_FALSE(IsShown("ReviewView"));
  EXPECT_EQ(platform().app.openedUrls, std::vector{Config().appUrl});
  EXPECT_TRUE(MoneyChecked());
  ASSERT_EQ(Reviews().size(), 1u);
  EXPECT_EQ(Reviews()[0].key, LogEvent::Review_Review);

  LogInAgain();
  // Four wins would be enough for the rating but are one short of the share, so leaving without an
  // offer shows that the rating is over.
  Play({true, true, true, true});
  Leave();
  EXPECT_TRUE(leftWithoutOffer);
  EXPECT_EQ(Cache().GetValue("Review"), "Opened");
  EXPECT_EQ(Cache().GetNumber("TotalLogin"), 3);  // Counting has ended.
}

TEST_F(AfterGame, TheRatingPromptsBackKeyOnlyClosesIt) {
  // Seven shows that the third login is a minimum and not an exact match. With two wins stored,
  // the single win below completes the three.
  Cache().SetValue("TotalLogin", "7");
  Cache().SetValue("ContinWin", 2);
  Play({true});
  Leave();
  ASSERT_TRUE(IsShown("ReviewView"));
  Back();
  Advance(1s);
  EXPECT_FALSE(IsShown("ReviewView"));
  EXPECT_TRUE(platform().app.openedUrls.empty());
  ASSERT_EQ(Reviews().size(), 1u);
  EXPECT_EQ(Reviews()[0].key, LogEvent::Review_Close);
  EXPECT_TRUE(MoneyChecked());
}

TEST_F(AfterGame, WithTheRatingSwitchOffNothingIsCountedOrOffered) {
  server.Extend("User.login", Json::Parse(R"({"switch": {"rating": 0}})"));
  // The switch arrives with the answer to the login, so it takes a new login to apply it.
  // TotalLogin stays at the 1 counted in SetUp.
  LogInAgain();
  EXPECT_EQ(Cache().GetNumber("TotalLogin"), 1);
  // Now both conditions of the prompt are met, and only the switch can hold it back.
  Cache().SetValue("TotalLogin", 3);
  Play({true, true, true});
  Leave();
  EXPECT_TRUE(leftWithoutOffer);
  EXPECT_EQ(Cache().GetNumber("ContinWin"), 0);
}

TEST_F(AfterGame, FiveWinsInARowOfferTheShareWithTheGameAndTheGoldWon) {
  Enter();
  Results({false});
  // Credited on the server's account between the results, so the label must show exactly this gain
  // and the client's balance must have caught up with the server's.
  server.account().gold.Credit(60'000, "won at the table");
  Results({true, true, true, true, true});
  Leave();
  ASSERT_TRUE(IsShown("ShareStreakView"));
  EXPECT_EQ(Label("ShareStreakView/LbGame"), "QiuQiu");
  EXPECT_EQ(Label("ShareStreakView/LbStreak"), "5");
  EXPECT_EQ(Player().money, server.gold());
  EXPECT_EQ(Label("ShareStreakView/LbWin"), Figures("60,000"));
  // For the language "id" the English picture, en_streak, is used.
  EXPECT_EQ(Widget("ShareStreakView/Title").Sprite(),
            (Config().languageName == "id" ? "en" : Config().languageName) + "_streak");
  Shot("win-streak-share");

  Tap("ShareStreakView/BtnShare");
  // Sharing neither closes the dialog nor uses it up: a second tap shares again with a picture
  // under another name, and the money check goes on waiting for the close.
  Tap("ShareStreakView/BtnShare");
  const auto& shared = platform().share.shared;
  ASSERT_EQ(shared.size(), 2u);
  EXPECT_EQ(shared[0].title,
            Format(_txt("【%s】%s连胜，%s连胜，谁能挡我！你敢来挑战我吗？"), "QiuQiu", 5, 5));
  EXPECT_EQ(shared[0].text, Format(_txt("链接：%s"), Config().appUrl));
  EXPECT_FALSE(shared[0].picture.empty());
  EXPECT_NE(shared[1].picture, shared[0].picture);
  EXPECT_TRUE(IsShown("ShareStreakView"));
  EXPECT_FALSE(MoneyChecked());

  Close("ShareStreakView");
  EXPECT_TRUE(MoneyChecked());
  // Counting rests until the next login.
  WinFive();
  Leave();
  EXPECT_EQ(Cache().GetCache("StreakResult").Int(), 0);
}

TEST_F(AfterGame, TheStreakRestartsAtEveryLeaveAndTournamentsDoNotMoveIt) {
  Play({true, true, true, true});
  Leave();
  EXPECT_TRUE(leftWithoutOffer);
  // Added to the four wins of the last table these would make seven, and with the tournament's two
  // they would make five. No offer means that neither is counted.
  Play({true, true, true});
  Results({true, true}, GameType::Game99Sng);
  Leave();
  EXPECT_TRUE(leftWithoutOffer);
  // Five wins in all, but the loss splits them into runs of 4 and 1.
  Play({true, true, true, true, false, true});
  Leave();
  EXPECT_TRUE(leftWithoutOffer);
  EXPECT_FALSE(IsShown("ShareStreakView"));
}

TEST_F(AfterGame, TheShareComesOnceADayAndAStreakAcrossMidnightCountsForTheNewDay) {
  WinFive();
  Leave();
  ASSERT_TRUE(IsShown("ShareStreakView"));
  Close("ShareStreakView");

  // A new login starts the counting again, so what stops the second offer here is the day and not
  // the rest after a share.
  LogInInThisRun();
  WinFive();
  Leave();
  EXPECT_TRUE(leftWithoutOffer);

  Play({true, true, true});
  PassMidnight();
  // Three wins before midnight and two after it make the 5 on the label, and the new day allows
  // another share.
  Results({true, true});
  Leave();
  EXPECT_TRUE(IsShown("ShareStreakView"));
  EXPECT_EQ(Label("ShareStreakView/LbStreak"), "5");
  EXPECT_EQ(Player().money, server.gold());
}

TEST_F(AfterGame, BothDueTheRatingComesFirstThenTheShareThenTheMoneyCheck) {
  // With this count, five wins satisfy the rating, which needs three, and the share as well.
  Cache().SetValue("TotalLogin", 3);
  WinFive();
  Leave();
  ASSERT_TRUE(IsShown("ReviewView"));
  EXPECT_FALSE(IsShown("ShareStreakView"));
  Close("ReviewView");
  ASSERT_TRUE(IsShown("ShareStreakView"));
  EXPECT_FALSE(MoneyChecked());
  Close("ShareStreakView");
  EXPECT_TRUE(MoneyChecked());
}

TEST_F(AfterGame, AShareOfferDroppedByEnteringATableComesWithTheNextStreak) {
  WinFive();
  // What stands ahead of the offer takes the player to a table again, as an invitation may.
  Navigate().Register<QueueReviewStep>(
      [](const auto&) { AddAction([] { Games().LoginGame(GameType::Game99); }); });
  // Leave is not used, because this departure ends at another table and not in the lobby.
  Games().QuitGame();
  AdvanceUntil([] { return Games().GetCurrentGame() && Games().GetCurrentGame()->IsReady(); });
  Advance(1s);
  EXPECT_FALSE(IsShown("ShareStreakView"));
  // The day is marked only when the share is really shown, so the dropped offer is still due
  // today.
  EXPECT_NE(Cache().GetCache("StreakToday").Text(), Today());

  // The step now queues nothing, so the next leave goes straight on to the share.
  Navigate().Register<QueueReviewStep>([](const auto&) {});
  Results({true, true, true, true, true});
  Leave();
  ASSERT_TRUE(IsShown("ShareStreakView"));
  EXPECT_EQ(Label("ShareStreakView/LbStreak"), "5");
}

TEST_F(AfterGame, StoredCountsMayBeTextAndABrokenRecordReadsAsNothing) {
  Enter();
  // The text "4" is read as a number, and the one win below makes it 5. The object stored as the
  // day matches no date, so the share counts as not yet given today.
  Cache().SetCache("StreakResult", "4");
  Cache().SetCache("StreakToday", Json::Object());
  Results({true});
  // Without a dash the record yields neither a game nor gold, so the view falls back to the name
  // of GameSusun and a gain of 0.
  Cache().SetCache("OriginGold", "no gold here");
  Leave();
  ASSERT_TRUE(IsShown("ShareStreakView"));
  EXPECT_EQ(Label("ShareStreakView/LbStreak"), "5");
  EXPECT_EQ(Label("ShareStreakView/LbGame"), GameName(GameType::GameSusun));
  EXPECT_EQ(Label("ShareStreakView/LbWin"), "0");
}

TEST(StreakOrigin, IsSplitAtTheLastDash) {
  // A dash is a separator and not a sign, so "-300" gives an empty name and 300. Gold that is no
  // number leaves the name intact, a number too large is capped at kMostGold, and without a dash
  // nothing is read.
  const struct {
    const char* stored;
    const char* game;
    std::optional<int64_t> gold;
  } cases[] = {
      {"QiuQiu-1200", "QiuQiu", 1200},
      {"鱼虾蟹-百人场-2500", "鱼虾蟹-百人场", 2500},
      {"-300", "", 300},
      {"QiuQiu-", "QiuQiu", std::nullopt},
      {"QiuQiu-lots", "QiuQiu", std::nullopt},
      {"QiuQiu-99999999999999999999", "QiuQiu", kMostGold},
      {"QiuQiu", "", std::nullopt},
      {"", "", std::nullopt},
  };
  for (const auto& [stored, game, gold] : cases) {
    const WinStreak streak = ReadStreakOrigin(stored);
    EXPECT_EQ(streak.game, game) << stored;
    EXPECT_EQ(streak.gold, gold) << stored;
  }
}

}  // namespace
}  // namespace meja
