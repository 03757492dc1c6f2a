// The Gaple table's life: the entry of both games, the sync, what waits while the scene loads, a
// change of table, the kick-out and the leave.
#include "GameGaple/ScriptedGaple.h"

#include "Common/Functions.h"
#include "Http/Data/GameConfig.h"
#include "Net/Proto/GlobalProtobuf.pb.h"
#include "Net/Proto/ProxyServer.pb.h"

namespace meja {
namespace {

class GapleTable : public ScriptedGaple {};

TEST_F(GapleTable, BothGamesEnterSyncAndLeave) {
  int visits = 0;
  for (const GameType type : {GameType::GameGaple, GameType::GameGapleNew}) {
    SCOPED_TRACE(GameCode(type));
    Join(UsualRoom(type));
    ExpectAtTheTable(kRoomId, type);
    Shot(Format("gaple-%s-entry", GameCode(type)));

    LeaveAndExpectClosed(++visits);
  }
}

// The login success that started the entry comes back as the sync once the controls stand, and
// what arrived meanwhile follows it in order. A close during the load drops it all.
TEST_F(GapleTable, PushesDuringTheLoadFollowTheSync) {
  AskForRoom(GameType::GameGaple, kRoomId);
  server.Push(gaple::SERVER_MSGGAPLE_LOGINROOM_SUCCESS, UsualRoom());
  StartsGame();
  TurnOf(Turn(kOwnSeat, {Tile(0, 0)}, /*offersPass=*/true));
  EXPECT_FALSE(game().IsReady());
  AdvanceUntil([this] { return game().IsReady(); });
  EXPECT_EQ(game().phase(), Phase::Start);
  EXPECT_TRUE(IsShown("BtnPass"));
  Leave();
  ExpectNothingLeft();

  server.Push(gaple::SERVER_MSGGAPLE_LOGINROOM_SUCCESS, UsualRoom());
  StartsGame();
  Games().Close();
  Advance(1s);
  EXPECT_EQ(game().phase(), Phase::None);
  ExpectNothingLeft();
}

TEST_F(GapleTable, AChangeOfTableSyncsWithoutANewScene) {
  Join(UsualRoom());
  AskForAnotherTable();
  EXPECT_FALSE(IsShown("BtnSubmit"));  // Nothing is asked first.

  gaple::LoginRoomSuccessRepMsg next = UsualRoom();
  next.mutable_room_config()->set_room_id(kRoomId + 1);
  next.mutable_room_info()->set_login_type(LOGIN_TYPE_CHANGE_ROOM);
  Hear(gaple::SERVER_MSGGAPLE_LOGINROOM_SUCCESS, next);
  EXPECT_TRUE(game().IsReady());
  EXPECT_EQ(game().config().room_id(), kRoomId + 1);
  EXPECT_TRUE(Sees(_txt("换桌成功!")));
  Advance(3s);
  EXPECT_FALSE(Sees(_txt("换桌成功!")));
  Leave();
  ExpectNothingLeft();
}

// The server was upgraded: the player enters again, and the table that still stands is synced.
TEST_F(GapleTable, AKickOutForAnUpgradeOffersToEnterAgain) {
  Join(UsualRoom());
  StartsGame();
  TurnOf(Turn(kOwnSeat, {}, /*offersPass=*/true));
  ASSERT_TRUE(IsShown("BtnPass"));
  TickoutRoomPushMsg kick;
  kick.set_reson(KICKOUT_SERVER_RETIRED);
  kick.set_user_money(1'234'000);
  Hear(GameServerCmd::Kickout_Room_Push, kick);
  EXPECT_EQ(Player().money, 1'234'000);
  EXPECT_FALSE(IsShown("BtnPass"));
  ASSERT_TRUE(Sees(_txt("重新进入")));
  Choose("BtnCancel");
  const auto asked = server.Last<LoginRoomReqMsg>();
  EXPECT_EQ(asked.game_id(), GameId(GameType::GameGaple));
  EXPECT_EQ(asked.room_id(), 0);
  Hear(gaple::SERVER_MSGGAPLE_LOGINROOM_SUCCESS, UsualRoom());
  EXPECT_TRUE(game().IsReady());
  Leave();
  ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
