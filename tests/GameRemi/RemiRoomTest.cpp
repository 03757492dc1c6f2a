// The Remi table in the stand-in's own rooms, reached as a player reaches it: by the lobby's tile
// and by a row of the game's room list. The leave gives the seat back with the gold.
#include "Common/Functions.h"
#include "Controller/GameCtrl.h"
#include "Controller/GameLoadingCtrl.h"
#include "GameRemi/ScriptedRemi.h"
#include "Net/Proto/ProxyServer.pb.h"
#include "standin/Tables/RemiRoom.h"

namespace meja {
namespace {

class RemiRoom : public ScriptedRemi {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    EnterLobby();
    script().chatter = false;
    script().thinkSeconds = 0.5;
  }

  standin::RemiScript& script() { return server.State<standin::RemiScript>(); }
  standin::RemiRoom* room() { return standin::RemiRoom::Of(server, server.account()); }

  void LeaveRoom() {
    TapInMenu("BtnLeave");
    ASSERT_TRUE(AdvanceUntil([] { return !Games().GetCurrentGame(); }));
    EXPECT_FALSE(room());
    ExpectLeftWithTheGold();
  }
};

TEST_F(RemiRoom, TheLobbysTileLeadsToARemiRoom) {
  ASSERT_TRUE(EnterByLobbyTile(GameType::GameRemi));
  EXPECT_TRUE(room());
  EXPECT_EQ(game().config().game_id(), GameId(GameType::GameRemi));
  Shot("remi-room");
  LeaveRoom();
}

TEST_F(RemiRoom, ARowOfTheRoomListLeadsToARemiRoomOfItsLevel) {
  while (!TryTap(Widget("Game_13/TableSelect"))) {
    ASSERT_TRUE(IsShown("BtnRight")) << "no page of the lobby offers Remi's room list";
    Tap("BtnRight");
    Advance(1s);
  }
  Advance(1s);
  EXPECT_EQ(Label("TableView/LbTitle"), _txt("Remi"));
  ASSERT_TRUE(AdvanceUntil([this] { return IsShown("Table_1"); }));
  // The list stays open under the table, and the close comes back to it.
  NoteLobby();
  Tap("Table_1");
  Module<GameLoadingCtrl>().Close();
  ASSERT_TRUE(AdvanceUntil(
      [] { return Games().GetCurrentGame() && Games().GetCurrentGame()->IsReady(); }, 10s));
  EXPECT_EQ(server.Last<LoginRoomReqMsg>().game_id(), GameId(GameType::GameRemi));
  EXPECT_EQ(server.Last<LoginRoomReqMsg>().game_level(), 1);
  EXPECT_TRUE(room());
  LeaveRoom();
}

}  // namespace
}  // namespace meja
