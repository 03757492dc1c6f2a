/*
 * Takes the client through start and login against `server`, either by taps on the screen or by
 * requests and messages alone. The methods set something going and then advance the client until a
 * condition holds or a set time has passed. Callbacks write to locals of the method that waits for
 * them.
 */
#include "Support/OnlineTest.h"

#include "AppGame.h"
#include "Common/ActionQueue.h"
#include "Common/EventMessage.h"
#include "Host/Io/AppConst.h"
#include "Host/Sdk/App.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Http.h"
#include "Net/GameServerCmd.h"
#include "Net/Network.h"
#include "Net/Proto/ProxyServer.pb.h"
#include "Support/FakePlatform.h"

namespace meja {
namespace {

constexpr auto kLobbyOpening = 1500ms;

void SendLobbyLogin() {
  LoginLobbyReqMsg request;
  request.set_uid(static_cast<int>(Player().playerId));
  request.set_client_vsn(0);
  request.set_usr_lvl(Player().level);
  request.set_money(Player().money);
  request.set_vip_lvl(0);
  request.set_token(Player().token);
  Net().Send(GameServerCmd::Login_Game_Req, request);
}

}  // namespace

void OnlineTest::Launch() {
  Module<AppGame>().Launch();
  AdvanceUntil([] { return Module<App>().IsGameInited(); });
}

void OnlineTest::EnterLobby() {
  Launch();
  Scope scope;
  // Queued ahead of the pop-ups, this step drops them all.
  Bus().Listen(scope, EventMessage::Login_Lobby, [] { AddAction(ClearAction); });
  LogInAsGuest();
  Advance(kLobbyOpening);
  ClearAction();
}

void OnlineTest::LogInAsGuest() {
  // Counted before the tap, so that an earlier login's call cannot end the wait: with 1 before, it
  // ends at 2.
  const int before = server.Calls("Base.init");
  if (IsShown("BtnGuest")) Tap("BtnGuest");
  AdvanceUntil([&] { return server.Calls("Base.init") > before; });
  Frame();
}

Json OnlineTest::ServerTips() {
  Scope scope;
  Json tips;
  Http().Request(scope, "Base.init", Json::Object(),
                 [&tips](const Json& answer) { tips = Json::Parse(answer["reddottips"].Dump()); });
  Advance(500ms);
  return tips;
}

// A chain of callbacks: the guest login's answer connects the socket, the connection sends the
// lobby login, and its success requests the start data. Both listeners are set before LoginGuest
// starts the chain.
void OnlineTest::SignIn() {
  Scope scope;
  bool isDone = false;
  const auto takeStartData = [&](const Json& answer) {
    Config().SetStartData(answer);
    Player().InitPlayerData(answer);
    // Set after the data is stored, so Config and Player have been filled when the wait ends; an
    // answer that is not ok leaves it waiting.
    isDone = IsOk(answer);
  };
  Net().Listen<LoginLobbySuccessRepMsg>(scope, GameServerCmd::Login_Game_Res, [&](const auto&) {
    Http().Request(scope, "Base.init", Json::Object(), takeStartData);
  });
  Bus().Listen(scope, kSocketConnected, SendLobbyLogin);
  Http().LoginGuest(scope, [](const Json& answer) {
    Module<AppConst>().userId = Player().playerId;
    if (IsOk(answer)) Net().Connect();
  });
  AdvanceUntil([&] { return isDone; });
}

void OnlineTest::ExpectGoldIsTheLedgers() { EXPECT_EQ(Player().money, server.gold()); }

}  // namespace meja
