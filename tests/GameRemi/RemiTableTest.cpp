// The Remi table's life: the entry, the sync, what waits while the scene loads, a change of table,
// the kick-out and the leave.
#include "GameRemi/PokerControl.h"
#include "GameRemi/ScriptedRemi.h"

#include "Http/Data/GameConfig.h"
#include "Net/Proto/GlobalProtobuf.pb.h"
#include "Net/Proto/ProxyServer.pb.h"

namespace meja {
namespace {

class RemiTable : public ScriptedRemi {};

TEST_F(RemiTable, EntersSyncsAndLeaves) {
  Join(UsualRoom());
  ExpectAtTheTable(kRoomId);
  EXPECT_EQ(Config().cardtoolPrice, kCardtoolPrice);
  EXPECT_FALSE(game().isPlaying());
  Shot("remi-entry");

  LeaveAndExpectClosed();
}

// The login success that started the entry comes back as the sync once the controls stand, and
// what arrived meanwhile follows it in order. A close during the load drops it all.
TEST_F(RemiTable, PushesDuringTheLoadFollowTheSync) {
  AskForRoom(GameType::GameRemi, kRoomId);
  server.Push(remi::SERVER_MSG_REMI_LOGIN_SUCCESS, UsualRoom());
  // They come with the login's answer, while the table has yet to be built.
  holdsFrames = true;
  StartsGame();
  TurnOf(Turn(kOwnSeat));
  std::vector<int> after = OwnHand();
  after.push_back(Card(4, 7));
  Draws(kOwnSeat, Card(4, 7), after);
  holdsFrames = false;
  Frame();
  EXPECT_FALSE(game().IsReady());
  AdvanceUntil([this] { return game().IsReady(); });
  EXPECT_EQ(game().phase(), Phase::Start);
  EXPECT_TRUE(IsShown("BtnCard"));
  ASSERT_TRUE(AdvanceUntil(
      [&] { return game().poker().GetHandPoker(0).pokers().size() == after.size(); }, 5s));
  EndsGame(Result(remi::TYPE_FINISH));
  EXPECT_EQ(game().phase(), Phase::Result);
  EXPECT_FALSE(IsShown("BtnCard"));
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
  AskForAnotherTable();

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

// The server was upgraded: the turn's buttons go, and the player may enter again.
TEST_F(RemiTable, AKickOutTakesTheTurnAwayAndOffersToEnterAgain) {
  Join(PlayingRoom());
  TurnOf(Turn(kOwnSeat, remi::OPERA_TYPE_WIN));
  ASSERT_TRUE(IsShown("BtnWin"));
  TickoutRoomPushMsg kick;
  kick.set_reson(KICKOUT_SERVER_RETIRED);
  kick.set_user_money(1'234'000);
  Hear(GameServerCmd::Kickout_Room_Push, kick);
  EXPECT_EQ(Player().money, 1'234'000);
  EXPECT_FALSE(IsShown("BtnWin") || IsShown("BtnPass"));
  ASSERT_TRUE(Sees(_txt("重新进入")));
  const int asked = server.Count(GameServerCmd::Login_Room_Req);
  Choose("BtnCancel");
  EXPECT_EQ(server.Count(GameServerCmd::Login_Room_Req), asked + 1) << "entering again asks anew";
  EXPECT_EQ(server.Last<LoginRoomReqMsg>().game_id(), GameId(GameType::GameRemi));
  Hear(remi::SERVER_MSG_REMI_LOGIN_SUCCESS, UsualRoom());
  EXPECT_TRUE(game().IsReady());
  Leave();
  ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
