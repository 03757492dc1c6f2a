/*
 * Drives the launched application with bus events, navigation steps and keys, then checks what can
 * be seen, tapped or read back. Handlers registered for steps append words to one string, so a
 * single comparison proves both which of them ran and in what order. The fixture launches the
 * application before each test.
 */
#include "AppGame.h"

#include "Common/ActionQueue.h"
#include "Common/Destinations/Boxes.h"
#include "Common/Destinations/Lobby.h"
#include "Common/Destinations/Rewards.h"
#include "Common/EventMessage.h"
#include "Common/KeyCode.h"
#include "Common/PlayerCache.h"
#include "Controller/RewardEffectBigCtrl.h"
#include "Host/Scene/ViewManager.h"
#include "Http/Data/GameConfig.h"
#include "Http/Http.h"
#include "Support/FakePlatform.h"
#include "Support/OnlineTest.h"

namespace meja {
namespace {

class Application : public OnlineTest {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    Launch();
  }

  Scope scope;
  std::string steps;
};

TEST_F(Application, TapsWaitForTheStartDataAndReturnEvenWhenItFails) {
  server.Answer("Rank.wealth", Json::Object());  // Nobody is signed in to ask for it.
  Module<RewardEffectBigCtrl>().New({.isShowShare = true});
  Advance(3.5s);
  Bus().Publish(EventMessage::Login_Lobby);
  // The same tap succeeds below once Base.init has been answered, even with a refusal, so what
  // stops it here is the wait that follows Login_Lobby.
  EXPECT_FALSE(TryTap(Widget("BtnShare")));

  server.Refuse("Base.init", 1);
  Http().InitGameData(scope);
  Advance(0.1s);
  EXPECT_TRUE(TryTap(Widget("BtnShare")));
}

TEST_F(Application, AfterAGameWhatWasQueuedAtTheTableComesFirstAndTheMoneyCheckLast) {
  const auto queue = [this](const char* step) { AddAction([this, step] { steps += step; }); };
  // These two steps only queue their words, while the money check writes at once, so its word
  // shows the moment the check is started.
  Navigate().Register<QueueReviewStep>([&](const auto&) { queue("review "); });
  Navigate().Register<QueueStreakShareStep>([&](const auto&) { queue("share "); });
  Navigate().Register<BankruptCheckStep>([&](const auto&) { steps += "bankrupt"; });
  Config().bankruptMoney = 1;

  queue("lobby ");
  Bus().Publish(EventMessage::Login_Game);
  queue("vip ");
  Bus().Publish(EventMessage::Logout_Game);
  // The word queued before Login_Game has been dropped, and review and share still wait for the
  // DoAction calls.
  EXPECT_EQ(steps, "vip ");
  for (int closed = 0; closed < 3; ++closed) DoAction();
  EXPECT_EQ(steps, "vip review share bankrupt");
}

TEST_F(Application, ALogoutLeavesNothingOverTheLoginScreen) {
  LogInAsGuest();
  ClearAction();
  Navigate().Register<QueueReviewStep>([&](const auto&) { steps += "review "; });
  auto& dialog = Module<RewardEffectBigCtrl>();
  dialog.New({.isShowShare = true});
  AddAction([this] { steps += "queued "; });
  viewMgr().SetViewEvent(false);  // As while the start data is awaited.

  Navigate().Open(LogoutStep{});
  Bus().Publish(EventMessage::Logout_Game);  // A logout at a table closes the table next.
  Advance(1s);
  EXPECT_FALSE(dialog.IsOpen());
  EXPECT_EQ(steps, "");

  LogInAsGuest();
  // This is the counter-check: the same event now writes its word, so the empty string above was
  // not due to a handler that never runs.
  Bus().Publish(EventMessage::Logout_Game);
  EXPECT_EQ(steps, "review ");
}

TEST_F(Application, OnlyTheBackKeyClosesABox) {
  Navigate().Open(AlertScreen{"Hello"});
  Advance(0.4s);
  Module<AppGame>().OnKeyboard('A');
  Advance(0.4s);
  EXPECT_TRUE(Sees("Hello"));
  Module<AppGame>().OnKeyboard(KeyCode::Escape);
  Advance(0.4s);
  EXPECT_FALSE(Sees("Hello"));
}

TEST_F(Application, APauseAndTheEndBothSaveTheCache) {
  // What a listener stores at the pause is saved with it.
  Bus().Listen(scope, EventMessage::Game_Pause, [] { Cache().SetCache("paused", 1); });
  // Stored after the pause has saved, so reading it at the end shows that OnDestroy saves again.
  Bus().Listen(scope, EventMessage::Game_Resume, [] { Cache().SetCache("resumed", 2); });
  Module<AppGame>().OnGamePause();
  EXPECT_EQ(PlayerCache().GetCache("paused").Int(), 1);
  Module<AppGame>().OnGameResume();
  EXPECT_EQ(platform().analytics.Of(AnalyticsRecord::Kind::ActiveApp).size(), 1u);
  Module<AppGame>().OnDestroy();
  EXPECT_EQ(PlayerCache().GetCache("resumed").Int(), 2);
}

}  // namespace
}  // namespace meja
