#include "AppGame.h"

#include "Common/ActionQueue.h"
#include "Common/Destinations/Rewards.h"
#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "Common/KeyCode.h"
#include "Common/PartnerLog.h"
#include "Common/PlayerCache.h"
#include "Common/SoundName.h"
#include "Controller/BaseCtrl.h"
#include "Controller/BroadcastCtrl.h"
#include "Controller/BroadcastPush.h"
#include "Controller/Dialog/Store/External.h"
#include "Controller/ErrorCtrl.h"
#include "Controller/GameCtrl.h"
#include "Controller/Lobby/LobbyCtrl.h"
#include "Controller/Lobby/MenuCtrl.h"
#include "Controller/Lobby/PlayerCtrl.h"
#include "Controller/LoginCtrl.h"
#include "Controller/Marquee.h"
#include "Host/Scene/SoundManager.h"
#include "Host/Scene/ViewManager.h"
#include "Host/Sdk/Analytics.h"
#include "Host/Sdk/App.h"
#include "Hotfix/AppVersion.h"
#include "Http/Data/GameConfig.h"
#include "Net/Network.h"

namespace meja {

void AppGame::Launch() {
  Module<AppVersion>().OnVersion([this] { OnStartGame(); });
}

void AppGame::OnStartGame() {
  // The lobby is made once the login screen has been drawn, but in time to hear of any login.
  constexpr double kLobbyDelay = 0.3;
  life_.After(kLobbyDelay, [this] { MakeLobby(); });
  Bus().Listen(life_, kLoginSent, [this] { MakeLobby(); });
  Module<LoginCtrl>().New();
  Module<ErrorCtrl>().New();
  Module<Marquee>().New();
  Module<BroadcastPush>().New();
  Bus().Listen(life_, EventMessage::Login_Lobby, [this] { OnLoginLobby(); });
  Bus().Listen(life_, EventMessage::Logout_Lobby, [this] { OnLogoutLobby(); });
  // No lobby pop-up may open over a table.
  Bus().Listen(life_, EventMessage::Login_Game, [] { ClearAction(); });
  Bus().Listen(life_, EventMessage::Logout_Game, [this] { OnLogutGame(); });
  LogLumioEvent(LumioEvent::Launch);
}

void AppGame::MakeLobby() {
  if (Module<LobbyCtrl>().IsOpen()) return;
  Module<PlayerCtrl>().New();
  Module<LobbyCtrl>().New();
  Module<MenuCtrl>().New();
  // The first text field loads a part of Qt, which no dialog should have to wait for.
  viewMgr().CreateBox("Input", Layer::Lobby).Destroy();
}

void AppGame::OnLoginLobby() {
  isLoggedOut_ = false;
  // Until the start data has come, which the login asks for next.
  viewMgr().SetViewEvent(false);
  Broadcasts().ClearBroadcast();
  Navigate().Open(WatchForReviewStep{});
  Navigate().Open(WatchWinStreakStep{});
  Module<PlayerCtrl>().Show();
  Module<MenuCtrl>().Show();
  Module<LobbyCtrl>().Show([] { Bus().Publish(EventMessage::Lobby_Loaded); });
  soundMgr().PlayMusic(SoundName::Lobby);
  soundMgr().PlayEffect(SoundName::Window);
  Module<External>().Setup();
}

void AppGame::OnLogoutLobby() {
  isLoggedOut_ = true;
  // The dialogs close next, and each close would open a waiting pop-up.
  ClearAction();
  // The start data may never have come, and the login screen needs its taps.
  viewMgr().SetViewEvent(true);
  Module<MenuCtrl>().Hide();
  Module<PlayerCtrl>().Hide();
  Module<LobbyCtrl>().Hide();
}

void AppGame::OnLogutGame() {
  soundMgr().PlayMusic(SoundName::Lobby);
  Module<LobbyCtrl>().UpdateLobbyView(/*isLogoutGame=*/true);
  if (isLoggedOut_) return;
  Navigate().Open(QueueReviewStep{});
  Navigate().Open(QueueStreakShareStep{});
  Config().AddMoneyInsufficientAction();
  DoAction();
}

void AppGame::OnGamePause() {
  log(">>> Game Pause");
  Net().SendPauseMsg();
  BaseCtrl::DoPause(true);
  Bus().Publish(EventMessage::Game_Pause);
  Cache().SaveAll();
}

void AppGame::OnGameResume() {
  log(">>> Game Resume");
  Net().SendResumeMsg();
  BaseCtrl::DoPause(false);
  Bus().Publish(EventMessage::Game_Resume);
  Module<Analytics>().LogActiveApp();
}

void AppGame::OnKeyboard(int keyCode) {
  log("on key up:", keyCode);
  if (keyCode == KeyCode::Escape) BaseCtrl::DoEscape();
}

bool AppGame::OnCloseRequest() {
  CurrentGame* const game = Games().GetCurrentGame();
  if (!game || !game->IsReady()) return true;
  game->AskBeforeQuitting({life_, [this] { QuitAfterTheTable(); }});
  return false;
}

// The leave request has gone. Its reply closes the table, and with the table the game ends; a
// server that does not answer is not waited for long.
void AppGame::QuitAfterTheTable() {
  constexpr double kLeavePatience = 3;
  const auto quit = [this] {
    quitting_.Clear();
    Module<App>().Quit();
  };
  if (!Net().IsConnected() || !Games().GetCurrentGame()) return quit();
  Bus().Listen(quitting_, EventMessage::Logout_Game, quit);
  quitting_.After(kLeavePatience, quit);
}

void AppGame::OnDestroy() {
  Cache().SaveAll();
  Module<External>().Destroy();
  Net().Close();
  log("OnDestroy--->>>");
}

}  // namespace meja
