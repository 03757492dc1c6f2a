// The Remi table's life: the entry, the sync, what waits while the scene loads, a change of table,
// the kick-out and the leave.
#include "GameRemi/ScriptedRemi.h"

#include "Http/Data/GameConfig.h"
#include "Net/Proto/GlobalProtobuf.pb.h"
#include "Net/Proto/ProxyServer.pb.h"

namespace meja {
namespace {

class RemiTable : public ScriptedRemi {};

TEST_F(RemiTable, EntersSyncsAndLeaves) {
  Join(UsualRoom());
  EXPECT_TRUE(game().IsReady());
  EXPECT_EQ(Games().Type(), GameType::GameRemi);
  EXPECT_EQ(Config().roomAnte, kAnte);
  EXPECT_EQ(Config().cardtoolPrice, kCardtoolPrice);
  EXPECT_EQ(game().config().room_id(), kRoomId);
  EXPECT_FALSE(game().isPlaying());
  EXPECT_TRUE(IsShown("BtnMenu"));
  Shot("remi-entry");

  Leave();
  EXPECT_EQ(server.Count(GameServerCmd::Logout_Room_Req), 1);
  EXPECT_FALSE(Games().GetCurrentGame());
  ExpectNothingLeft();
}

// The login success that started the entry comes back as the sync once the controls stand, and
// what arrived meanwhile follows it in order. A close during the load drops it all.
TEST_F(RemiTable, PushesDuringTheLoadFollowTheSync) {
  AskForRoom(GameType::GameRemi, kRoomId);
  server.Push(remi::SERVER_MSG_REMI_LOGIN_SUCCESS, UsualRoom());
  StartsGame();
  EXPECT_FALSE(game().IsReady());
  AdvanceUntil([this] { return game().IsReady(); });
  EXPECT_EQ(game().phase(), Phase::Start);
  Leave();
  ExpectNothingLeft();

  server.Push(remi::SERVER_MSG_REMI_LOGIN_SUCCESS, UsualRoom());
  StartsGame();
  Games().Close();
  Advance(1s);
  EXPECT_EQ(game().phase(), Phase::None);
  ExpectNothingLeft();
}

TEST_F(RemiTable, AChangeOfTableSyncsWithoutANewScene) {
  Join(UsualRoom());
  TapInMenu("BtnTable");
  EXPECT_EQ(server.Count(GameServerCmd::Change_Table_Req), 1);
  const auto change = server.Last<ChangeRoomReqMsg>(GameServerCmd::Change_Table_Req);
  EXPECT_EQ(change.game_id(), GameId(GameType::GameRemi));
  EXPECT_EQ(change.room_id(), 0);
  EXPECT_EQ(change.game_level(), 0);

  remi::LoginRoomSuccessRepMsg next = PlayingRoom();
  next.mutable_room_config()->set_room_id(kRoomId + 1);
  next.mutable_room_info()->set_login_type(remi::LOGIN_TYPE_CHANGE_ROOM);
  Hear(remi::SERVER_MSG_REMI_LOGIN_SUCCESS, next);
  EXPECT_TRUE(game().IsReady());
  EXPECT_EQ(game().config().room_id(), kRoomId + 1);
  EXPECT_TRUE(game().isPlaying());
  EXPECT_TRUE(Sees(_txt("换桌成功!")));
  Advance(3s);
  EXPECT_FALSE(Sees(_txt("换桌成功!")));
  Leave();
  ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
