// Sports guessing from the lobby's top bar, against the stand-in's matches and bets.
#pragma once

#include "Common/Destinations/Rewards.h"
#include "Common/Functions.h"
#include "Controller/Dialog/Quiz/QuizCtrl.h"
#include "Host/Runtime/Scheduler.h"
#include "Host/Scene/Markup.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Support/FakePlatform.h"
#include "Support/OnlineTest.h"
#include "standin/Quiz.h"

namespace meja {

class QuizTest : public OnlineTest {
 protected:
  // The seasoned player, for his bets from before.
  QuizTest() { server.MakeSeasoned(); }

  static constexpr auto kIndex = "SportGuess.index";
  static constexpr auto kMatches = "SportGuess.matches";
  static constexpr auto kMatch = "SportGuess.match";
  static constexpr auto kBet = "SportGuess.bet";
  static constexpr auto kLogIndex = "SportGuess.logIndex";
  static constexpr auto kLogs = "SportGuess.logs";
  static constexpr auto kCollect = "SportGuess.getMoney";
  static constexpr int64_t kToday = 1'798'606'800;

  void SetUp() override {
    OnlineTest::SetUp();
    // Wednesday 2026-12-30 at noon.
    platform().clock.offsetSeconds = kToday - FakeClock::kStart;
    EnterLobby();
    TakeResting();
  }
  // Logs in again with that much gold.
  void StartWithGold(int64_t gold) {
    server.account().gold.Set(gold);
    EnterLobby();
    TakeResting();
  }

  // The dialog has closed and left nothing behind.
  void ExpectNothingLeft() {
    Advance(1s);
    // A message that scrolls by in the lobby's marquee holds a task of the lobby's own.
    AdvanceUntil([this] { return !IsShown("MarqueeBar"); }, 30s);
    EXPECT_FALSE(IsShown("QuizView"));
    EXPECT_EQ(Bus().ListenerCount(), restingListeners_);
    EXPECT_LE(Module<Scheduler>().PendingCount(), restingTasks_)
        << "still waiting: " << Module<Scheduler>().DescribePending();
  }

  standin::Quiz& quiz() { return server.State<standin::Quiz>(); }
  standin::Quiz::Standing& standing() { return quiz().byPlayer[server.account().id]; }
  QuizCtrl& dialog() { return Module<QuizCtrl>(); }

  void OpenQuiz() {
    Tap("BtnQuiz");
    Advance(1s);
  }
  void TapBack() {
    Tap("QuizView/BtnBack");
    Advance(1s);
  }
  Node Row(int number, std::string_view list = "QuizView/MatchList") {
    return Widget(std::string(list) + "/Row_" + std::to_string(number));
  }
  // Opens the match in that row of the shown list.
  void OpenMatch(int number) {
    Tap(Row(number).Child("BtnQuiz"));
    Advance(1s);
  }
  void OpenRecords() {
    Tap("QuizView/BtnRecord");
    Advance(1s);
  }
  // What a player reads of a text key filled with values.
  template <class... Values>
  static std::string Reads(std::string_view key, const Values&... values) {
    return StripMarkup(Format(_txt(key), values...));
  }
  // A page as the server would send it, echoing the opening's number unless told otherwise.
  static Json Page(Json rows, int attach, int has = 0) {
    return {{"attach", attach}, {"has", has}, {"list", std::move(rows)}};
  }
  static Json MatchRow(int id, const char* team1, const char* team2) {
    return {{"id", id},
            {"team1_name", team1},
            {"team2_name", team2},
            {"team1_icon", "team_idn"},
            {"team2_icon", "team_tha"},
            {"start_date", "2026-12-31 19:30"},
            {"team1_rate", 60},
            {"team2_rate", 40},
            {"attend_cnt", 12},
            {"reward_pool", 1'500'000}};
  }

 private:
  void TakeResting() {
    Advance(2s);
    restingListeners_ = Bus().ListenerCount();
    restingTasks_ = Module<Scheduler>().PendingCount();
  }

  std::size_t restingListeners_ = 0;
  std::size_t restingTasks_ = 0;
};

}  // namespace meja
