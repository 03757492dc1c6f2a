// The Susun table's life: the entry, the sync, what waits while the scene loads, a change of table,
// the kick-outs and the leave.
#include "GameSusun/ScriptedSusun.h"

#include "Http/Data/GameConfig.h"
#include "Net/Proto/GlobalProtobuf.pb.h"

namespace meja {
namespace {

class SusunTable : public ScriptedSusun {};

TEST_F(SusunTable, EntersSyncsAndLeaves) {
  Join(UsualRoom());
  EXPECT_TRUE(game().IsReady());
  EXPECT_EQ(Games().Type(), GameType::GameSusun);
  EXPECT_EQ(Config().roomAnte, kAnte);
  EXPECT_EQ(game().config().room_id(), kRoomId);
  EXPECT_TRUE(IsShown("BtnMenu"));
  Shot("susun-entry");

  Leave();
  EXPECT_EQ(server.Count(GameServerCmd::Logout_Room_Req), 1);
  EXPECT_FALSE(Games().GetCurrentGame());
  ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
