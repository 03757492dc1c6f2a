// The Samgong table in the stand-in's own rooms, reached as a player reaches it: by the lobby's
// tile and by a row of the game's room list. The leave gives the seat back with the gold.
#include "Common/Functions.h"
#include "Controller/GameCtrl.h"
#include "GameSamgong/ScriptedSamgong.h"
#include "standin/Tables/SamgongRoom.h"

namespace meja {
namespace {

class SamgongLobby : public ScriptedSamgong {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    EnterLobby();
    server.State<standin::SamgongScript>().chatter = false;
  }

  standin::SamgongRoom* room() { return standin::SamgongRoom::Of(server, server.account()); }

  void LeaveRoom() {
    TapInMenu("BtnLeave");
    ASSERT_TRUE(AdvanceUntil([] { return !Games().GetCurrentGame(); }));
    EXPECT_FALSE(room());
    ExpectLeftWithTheGold();
  }
};

TEST_F(SamgongLobby, TheLobbysTileLeadsToASamgongRoom) {
  ASSERT_TRUE(EnterByLobbyTile(GameType::GameSamgong));
  EXPECT_TRUE(room());
  EXPECT_EQ(Games().Type(), GameType::GameSamgong);
  EXPECT_TRUE(game().IsReady());
  Advance(1s);
  Shot("samgong-room");
  LeaveRoom();
}

TEST_F(SamgongLobby, ARowOfTheRoomListLeadsToASamgongRoomOfItsLevel) {
  ASSERT_TRUE(EnterByRoomList(GameType::GameSamgong, _txt("三公")));
  EXPECT_TRUE(room());
  LeaveRoom();
}

}  // namespace
}  // namespace meja
