/*
 * Tests how the game controller enters, holds, changes and leaves a game, and how a reconnect
 * leads back to the room. GameEntry runs against FakeGame with the room requests silenced, so a
 * test sees what was sent and decides itself what comes back. BackInTheLobby instead lets the
 * server answer, sits at tables in a shown window, and checks what is left once the lobby has
 * settled.
 */
#include "Common/Destinations/Lobby.h"
#include "Common/EventMessage.h"
#include "Common/PlayerCache.h"
#include "Controller/GameLoadingCtrl.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Net/Proto/ProxyServer.pb.h"
#include "Support/FakeGame.h"
#include "Support/OnlineTest.h"
#include "Support/Window.h"

namespace meja {
namespace {

using namespace GameServerCmd;
using enum GameType;

class GameEntry : public OnlineTest {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    EnterLobby();
    // Unanswered, these requests leave the loading overlay to its time limit and the current game
    // to what FakeGame enters.
    for (int command : {Login_Room_Req, Fllow_Friend_Req, SNG_Play_Req, Change_Table_Req}) {
      server.Silence(command);
    }
  }
  // Plays a fresh lobby login whose answer names the room the server still holds for the player; 0
  // means none.
  void ReconnectTo(int heldRoomId) {
    server.ForgetTraffic();
    LoginLobbySuccessRepMsg answer;
    answer.set_room_id(heldRoomId);
    server.Push(Login_Game_Res, answer);
    Frame();
  }

  FakeGame game;
  Scope scope;
};

TEST_F(GameEntry, AsksForARoomUnderAnOverlayThatGivesUpInTime) {
  Games().LoginGame(Game99);
  const auto request = server.Last<LoginRoomReqMsg>();
  EXPECT_EQ(request.game_id(), 8);
  EXPECT_EQ(request.login_type(), LOGIN_TYPE_JOIN_NEW_ROOM);
  EXPECT_EQ(request.auto_sit(), 1);
  EXPECT_EQ(request.money(), server.gold());
  EXPECT_EQ(request.token(), server.account().token);
  EXPECT_EQ(PlayerPublicInfo::Parse(request.usr_info()).name, server.account().name);
  EXPECT_TRUE(Where().InLobby());

  Advance(5s);
  // A second request goes out. The failure is expected 5 s + 5.1 s after the first one, which is
  // only 5.1 s after this. The back key and the tap don't close the overlay meanwhile.
  Games().LoginGame(Game99);
  Back();
  TapAt({});
  Shot("room-entry");
  EXPECT_EQ(server.Count(Login_Room_Req), 2);
  Advance(5100ms);
  EXPECT_EQ(Label("GameLoadingView/lbText"), _txt("游戏加载失败！"));
  Shot("room-entry-failed");
  Advance(3s);
  EXPECT_FALSE(IsShown("GameLoadingView"));

  Games().FllowFriendLoginGame(4711);
  EXPECT_EQ(server.Last<FllowFriendLoginRoomReqMsg>(Fllow_Friend_Req).fllow_uid(), 4711);
  EXPECT_FALSE(Where().lastLoginGame);
  Advance(10100ms);
  TapAt({});
  EXPECT_FALSE(IsShown("GameLoadingView"));
}

TEST_F(GameEntry, SaysSoWithoutAConnection) {
  server.SetReachable(false);
  Advance(100ms);
  Games().LoginGame(GameRemi);
  EXPECT_TRUE(Sees(_txt("网络错误，请检查网络后重试!")));
  EXPECT_FALSE(IsShown("GameLoadingView"));
  EXPECT_EQ(Where().lastLoginGame, GameRemi);
}

TEST_F(GameEntry, SendsATournamentWithoutARoomToTheHall) {
  int level = 0;
  Navigate().Register<RegisterNextMatchStep>([&](const auto& step) { level = step.gameLevel; });
  game.Enter(GamePokerSng);
  // Room 0 and level 2: a tournament without a room asks for the registration at that level and
  // sends no room login.
  Games().LoginGame(GamePokerSng, 0, 2);
  EXPECT_EQ(level, 2);
  EXPECT_EQ(server.Count(Login_Room_Req), 0);
  EXPECT_TRUE(Where().InLobby());

  Games().RegistSNGGame(GamePokerSng, 2);
  EXPECT_EQ(server.Last<SNGPlayReqMsg>(SNG_Play_Req).game_level(), 2);
  EXPECT_FALSE(IsShown("GameLoadingView"));
}

TEST_F(GameEntry, HoldsTheCurrentGameFromItsLoginToItsClose) {
  std::string events;
  Bus().Listen(scope, EventMessage::Logout_Game, [&] { events += "logout "; });
  Bus().Listen(scope, EventMessage::Update_Player, [&] { events += "player"; });
  // With no game entered these three do nothing. The close publishes no event either, since the
  // text below ends up with one logout only.
  Games().Close();
  Games().ChangeTable();
  Games().SetType(ToGameType(99));
  EXPECT_TRUE(Where().InLobby());
  EXPECT_EQ(server.Count(Change_Table_Req), 0);

  game.Enter(GameGaple);
  EXPECT_EQ(Cache().GetValue("game_type"), "9");
  Games().ChangeTable();
  const auto change = server.Last<ChangeRoomReqMsg>(Change_Table_Req);
  EXPECT_EQ(change.room_id(), FakeGame::kRoom);
  EXPECT_EQ(change.game_level(), FakeGame::kLevel);
  // The first round finds the game not ready and doesn't leave it, so two calls make one leave.
  for (const bool isReady : {false, true}) {
    game.isReady = isReady;
    Games().QuitGame();
  }
  EXPECT_EQ(game.leaves, 1);

  Games().Close();
  EXPECT_EQ(game.closedAs, std::vector{GameGaple});
  EXPECT_EQ(events, "logout player");
  EXPECT_EQ(Games().GetCurrentGame(), nullptr);
}

TEST_F(GameEntry, PublishesOnlyThePlayersOwnResult) {
  // BrocastGameResult takes an entry type by its uid() and is_win(), so this small one will do.
  struct Entry {
    int64_t uid() const { return id; }
    int is_win() const { return result; }
    int64_t id;
    int result;
  };
  std::vector<bool> wins;
  Bus().Listen(scope, EventMessage::Game_Result, [&](bool won, GameType) { wins.push_back(won); });
  const int64_t me = Player().playerId;
  Games().BrocastGameResult(std::vector<Entry>{{me + 1, 1}});
  // The first call holds nothing of the player and publishes nothing. Here his first entry, a
  // loss, counts and the second is passed over.
  Games().BrocastGameResult(std::vector<Entry>{{me + 1, 1}, {me, 0}, {me, 1}});
  Games().BrocastGameResult(std::vector<Entry>{{me, 1}});
  EXPECT_EQ(wins, (std::vector{false, true}));
}

TEST_F(GameEntry, ReturnsToTheRoomAfterALobbyLogin) {
  ReconnectTo(31);
  EXPECT_EQ(server.Last<LoginRoomReqMsg>().room_id(), 31);
  EXPECT_EQ(server.Last<LoginRoomReqMsg>().game_id(), 0);

  game.Enter(Game99);
  // The server names no room, so the client goes back to the one it has kept, and says so by the
  // login type.
  Config().roomId = 55;
  ReconnectTo(0);
  EXPECT_EQ(server.Last<LoginRoomReqMsg>().room_id(), 55);
  EXPECT_EQ(server.Last<LoginRoomReqMsg>().login_type(), LOGIN_TYPE_CLIENT_BACK);

  game.Enter(Game99Sng);
  // A tournament is different: with no room named, nothing is sent.
  ReconnectTo(0);
  EXPECT_EQ(server.Count(Login_Room_Req), 0);
  ReconnectTo(32);
  EXPECT_EQ(server.Last<LoginRoomReqMsg>().game_id(), 18);
}

class BackInTheLobby : public OnlineTest {
 protected:
  // Game time passes with a frame drawn each second, as on a screen.
  void Watch(int seconds) {
    for (int i = 0; i < seconds; ++i) {
      Advance(1s);
      window::Settle();
    }
  }
  // Enters the table and lets it settle.
  void Sit(GameType game) {
    Games().LoginGame(game, /*roomId=*/0, /*gameLevel=*/1);
    ASSERT_TRUE(AdvanceUntil(
        [] { return Games().GetCurrentGame() && Games().GetCurrentGame()->IsReady(); }));
    Watch(4);
  }
  // Back to the lobby, before it has settled.
  void Leave() {
    Games().QuitGame();
    Watch(1);
    if (IsShown("ConfirmBox")) Tap("ConfirmBox/BtnSubmit");
    ASSERT_TRUE(AdvanceUntil([] { return !Games().GetCurrentGame(); }));
  }
};

// Back in the lobby, the closed table's scenery goes once the lobby has settled: none of it is
// left for the cache to forget.
TEST_F(BackInTheLobby, NoSceneryOfTheClosedTableStays) {
  window::Show();
  EnterLobby();
  for (const GameType game : {Game99H, GameSusun}) {
    SCOPED_TRACE(GameCode(game));
    Sit(game);
    Leave();
    Watch(4);
    // Measured before the drop, so that equal bytes afterwards mean there was nothing left to
    // free.
    const std::size_t kept = window::KeptPictureBytes();
    window::DropUnusedScenery();
    EXPECT_EQ(window::KeptPictureBytes(), kept);
  }
}

// Back in the lobby, once settled, the script engine's garbage is collected, rather than whenever
// the engine would next see fit.
TEST_F(BackInTheLobby, TheScriptsGarbageIsCollectedOnceSettled) {
  window::Show();
  EnterLobby();
  Sit(Game99H);
  // A QPointer turns null when its object is destroyed, which is how the test sees the collection.
  const QPointer<QObject> garbage = window::MakeScriptGarbage();
  Leave();
  EXPECT_TRUE(garbage) << "collected before the lobby has settled";
  Watch(4);
  EXPECT_FALSE(garbage);
}

}  // namespace
}  // namespace meja
