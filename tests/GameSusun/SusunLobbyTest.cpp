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
  ASSERT_TRUE(EnterByRoomList(GameType::GameSusun, _txt("十三张")));
  EXPECT_TRUE(room());
  LeaveRoom();
}

}  // namespace
}  // namespace meja
