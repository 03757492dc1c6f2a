// The Susun table in the stand-in's own rooms, reached as a player reaches it: by the lobby's tile
// and by a row of the game's room list. The leave gives the seat back with the gold.
#include "Common/Functions.h"
#include "Common/PlayerCache.h"
#include "Controller/GameCtrl.h"
#include "Controller/GameLoadingCtrl.h"
#include "GameSusun/ScriptedSusun.h"
#include "GameSusun/SusunRules.h"
#include "Net/Proto/ProxyServer.pb.h"
#include "standin/Tables/SusunRoom.h"

namespace meja {
namespace {

class SusunLobby : public ScriptedSusun {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    EnterLobby();
    // The player has seen the first-play guide, which would take the first tap.
    Cache().SetValue(susun::kSusunGuideKey, std::string(susun::kSusunGuideKey));
    server.State<standin::SusunScript>().chatter = false;
  }

  standin::SusunRoom* room() { return standin::SusunRoom::Of(server, server.account()); }

  void LeaveRoom() {
    TapInMenu("BtnLeave");
    ASSERT_TRUE(AdvanceUntil([] { return !Games().GetCurrentGame(); }));
    EXPECT_FALSE(room());
    ExpectLeftWithTheGold();
  }
};

TEST_F(SusunLobby, TheLobbysTileLeadsToASusunRoom) {
  ASSERT_TRUE(EnterByLobbyTile(GameType::GameSusun));
  EXPECT_TRUE(room());
  EXPECT_EQ(game().config().game_id(), GameId(GameType::GameSusun));
  Advance(1s);
  Shot("susun-room");
  LeaveRoom();
}

TEST_F(SusunLobby, ARowOfTheRoomListLeadsToASusunRoomOfItsLevel) {
  while (!TryTap(Widget("Game_12/TableSelect"))) {
    ASSERT_TRUE(IsShown("BtnRight")) << "no page of the lobby offers Susun's room list";
    Tap("BtnRight");
    Advance(1s);
  }
  Advance(1s);
  EXPECT_EQ(Label("TableView/LbTitle"), _txt("十三张"));
  ASSERT_TRUE(AdvanceUntil([this] { return IsShown("Table_1"); }));
  NoteLobby();
  Tap("Table_1");
  Module<GameLoadingCtrl>().Close();
  ASSERT_TRUE(AdvanceUntil(
      [] { return Games().GetCurrentGame() && Games().GetCurrentGame()->IsReady(); }, 10s));
  EXPECT_EQ(server.Last<LoginRoomReqMsg>().game_id(), GameId(GameType::GameSusun));
  EXPECT_EQ(server.Last<LoginRoomReqMsg>().game_level(), 1);
  EXPECT_TRUE(room());
  LeaveRoom();
}

}  // namespace
}  // namespace meja
