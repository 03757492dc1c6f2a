// The Samgong table's life: the entry, the sync, what waits while the scene loads, a close during
// the load, the start and result shows and what stops them, the kick-outs, and the leave.
#include "GameSamgong/ScriptedSamgong.h"

#include "GameSamgong/RoomControl.h"
#include "Http/Data/GameConfig.h"

namespace meja {
namespace {

class SamgongTable : public ScriptedSamgong {};

TEST_F(SamgongTable, EntersSyncsAndLeaves) {
  Join();
  EXPECT_TRUE(game().IsReady());
  EXPECT_EQ(game().state(), State::Logined) << "the sync changes no state";
  EXPECT_EQ(Games().Type(), GameType::GameSamgong);
  EXPECT_EQ(game().RoomId(), kRoomId);
  EXPECT_EQ(Config().roomAnte, kAnte);
  EXPECT_EQ(Config().propGold, 500);
  EXPECT_EQ(Label("RoomLayer/TableInfo"),
            Format(_txt("房间ID：%s  底注：%s"), kRoomId, numberFormat(kAnte)));
  EXPECT_TRUE(IsShown("BtnMenu"));
  Shot("samgong-entry");

  Leave();
  EXPECT_EQ(server.Count(GameServerCmd::Logout_Room_Req), 1);
  EXPECT_FALSE(Games().GetCurrentGame());
  EXPECT_EQ(game().state(), State::Default);
  ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
