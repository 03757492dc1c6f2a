// The Susun table's life: the entry, the sync, what waits while the scene loads, a close during the
// load, a change of table, the kick-outs, messages with fields left out, and the leave.
#include "GameSusun/ScriptedSusun.h"

#include "Common/SoundName.h"
#include "Http/Data/GameConfig.h"
#include "Net/Proto/GlobalProtobuf.pb.h"
#include "Net/Proto/ProxyServer.pb.h"
#include "Support/HeardSounds.h"

namespace meja {
namespace {

class SusunTable : public ScriptedSusun {
 protected:
  // The table's alarm in the middle, and what it shows.
  bool AlarmShows() { return IsShown("RoomLayer/AlarmClock"); }
  std::string AlarmLabel() { return Label("RoomLayer/AlarmClock/LbTime"); }
};

TEST_F(SusunTable, EntersSyncsAndLeaves) {
  Join(UsualRoom());
  ExpectAtTheTable(kRoomId);
  EXPECT_EQ(Label("RoomLayer/RoomBoard/TableInfo"),
            Format(_txt("房间ID：%s   底注：%s"), kRoomId, numberFormat(kAnte)));
  EXPECT_FALSE(AlarmShows()) << "nothing to count";
  Shot("susun-entry");

  LeaveAndExpectClosed();
}

// The login success that started the entry comes back as the sync once the controls stand, and
// what arrived meanwhile follows it in order.
TEST_F(SusunTable, PushesDuringTheLoadFollowTheSync) {
  AskForRoom(GameType::GameSusun, kRoomId);
  server.Push(susun::SERVER_MSGSU_LOGINROOM_SUCCESS, UsualRoom());
  // They come with the login's answer, while the table has yet to be built.
  holdsFrames = true;
  StartsGame();
  Deals();
  StartsArranging(30);
  holdsFrames = false;
  Frame();
  EXPECT_FALSE(game().IsReady());
  EXPECT_EQ(game().phase(), Phase::None);
  AdvanceUntil([this] { return game().IsReady(); });
  Frame();
  EXPECT_EQ(game().phase(), Phase::Start);
  ASSERT_TRUE(AlarmShows()) << "the arranging's count came after the start's";
  EXPECT_EQ(AlarmLabel(), "29");
  EndsGame(Result(susun::VS_PROCESS_MONEY_FLUSH));
  EXPECT_EQ(game().phase(), Phase::Result);
  EXPECT_FALSE(AlarmShows());
  Leave();
  ExpectNothingLeft();
}

// A second login success during the load is a second sync, after the first.
TEST_F(SusunTable, ASecondLoginDuringTheLoadSyncsAgain) {
  AskForRoom(GameType::GameSusun, kRoomId);
  server.Push(susun::SERVER_MSGSU_LOGINROOM_SUCCESS, UsualRoom());
  susun::LoginRoomSuccessRepMsg second = ArrangingRoom(20);
  second.mutable_room_config()->set_room_id(kRoomId + 2);
  server.Push(susun::SERVER_MSGSU_LOGINROOM_SUCCESS, second);
  AdvanceUntil([this] { return game().IsReady(); });
  Frame();
  EXPECT_EQ(game().config().room_id(), kRoomId + 2);
  EXPECT_EQ(Label("RoomLayer/RoomBoard/TableInfo"),
            Format(_txt("房间ID：%s   底注：%s"), kRoomId + 2, numberFormat(kAnte)));
  EXPECT_EQ(Label("RoomLayer/AlarmClock/LbTime"), "19");
  Leave();
  ExpectNothingLeft();
}

// A close during the load drops what waited and the entry itself: the next entry shows its own
// table, and none of the closed one's frames come after it.
TEST_F(SusunTable, AClosedLoadLeavesNothingForTheNextEntry) {
  AskForRoom(GameType::GameSusun, kRoomId);
  susun::LoginRoomSuccessRepMsg closed = UsualRoom();
  closed.mutable_room_config()->set_room_id(kRoomId + 5);
  server.Push(susun::SERVER_MSGSU_LOGINROOM_SUCCESS, closed);
  StartsGame();
  StartsArranging(30);
  ASSERT_FALSE(game().IsReady());
  Games().Close();
  Advance(1s);
  EXPECT_FALSE(game().IsReady());
  EXPECT_EQ(game().phase(), Phase::None);
  ExpectNothingLeft();

  Join(UsualRoom());
  Advance(1s);
  EXPECT_EQ(game().config().room_id(), kRoomId);
  EXPECT_EQ(game().phase(), Phase::None) << "the closed table's start stayed behind";
  EXPECT_FALSE(AlarmShows());
  Leave();
  ExpectNothingLeft();
}

TEST_F(SusunTable, AChangeOfTableNamesNoRoomAndSyncsWithoutANewScene) {
  Join(UsualRoom());
  ASSERT_NO_FATAL_FAILURE(AskForAnotherTable());

  susun::LoginRoomSuccessRepMsg next = ArrangingRoom(40);
  next.mutable_room_config()->set_room_id(kRoomId + 1);
  next.set_login_type(LOGIN_TYPE_CHANGE_ROOM);
  Hear(susun::SERVER_MSGSU_LOGINROOM_SUCCESS, next);
  EXPECT_TRUE(game().IsReady());
  EXPECT_EQ(game().config().room_id(), kRoomId + 1);
  EXPECT_TRUE(Sees(_txt("换桌成功!")));
  EXPECT_TRUE(AlarmShows()) << "the game's count goes on at the new table";
  Advance(3s);
  EXPECT_FALSE(Sees(_txt("换桌成功!")));
  Leave();
  ExpectNothingLeft();
}

// Reason 515, the server upgraded: cancel closes the game and entering again asks for a Susun room
// anew. Any other: back to the lobby, or play on in a Susun room.
TEST_F(SusunTable, AKickOutOffersTheBoxOfItsReason) {
  struct Case {
    int reason;
    const char* stay;   // The box's caption that logs in again.
    const char* leave;  // The other one.
  };
  for (const Case& kick : {Case{KICKOUT_SERVER_RETIRED, "重新进入", "取消"},
                           Case{KICKOUT_TIMEOUT, "再玩会儿", "返回大厅"}}) {
    SCOPED_TRACE(kick.reason);
    for (const bool staying : {true, false}) {
      Join(ArrangingRoom());
      TickoutRoomPushMsg push;
      push.set_reson(kick.reason);
      push.set_user_money(1'234'000);
      Hear(GameServerCmd::Kickout_Room_Push, push);
      EXPECT_EQ(Player().money, 1'234'000);
      const auto room = AnswerKickout(GameType::GameSusun, kick.stay, kick.leave, staying);
      if (staying) {
        EXPECT_EQ(room, 0);
        Hear(susun::SERVER_MSGSU_LOGINROOM_SUCCESS, UsualRoom());
        EXPECT_TRUE(game().IsReady());
        Leave();
      }
      ExpectNothingLeft();
    }
  }
}

// A kick-out after the table has closed brings the gold and shows nothing.
TEST_F(SusunTable, AKickOutAfterTheCloseOnlyBringsTheGold) {
  Join(UsualRoom());
  Leave();
  TickoutRoomPushMsg push;
  push.set_reson(KICKOUT_TIMEOUT);
  push.set_user_money(777'000);
  Hear(GameServerCmd::Kickout_Room_Push, push);
  EXPECT_EQ(Player().money, 777'000);
  EXPECT_FALSE(Sees(_txt("再玩会儿")));
  ExpectNothingLeft();
}

// Every optional field of the table's messages may be missing; the table reads each as empty and
// goes on.
TEST_F(SusunTable, MessagesWithTheirFieldsLeftOut) {
  Join(UsualRoom());
  susun::LoginRoomSuccessRepMsg bare;
  bare.mutable_room_config()->set_game_id(GameId(GameType::GameSusun));
  Hear(susun::SERVER_MSGSU_LOGINROOM_SUCCESS, bare);
  EXPECT_TRUE(game().IsReady());
  EXPECT_FALSE(AlarmShows());

  Hear(susun::SERVER_MSGSU_GAME_START, susun::StartGamePushMsg());
  EXPECT_EQ(game().phase(), Phase::Start);
  Hear(susun::SERVER_MSGSU_DEAL_CARDS, susun::DealPokerPushMsg());
  Hear(susun::SERVER_MSGSU_START_CHANGE, susun::StartExchangPokerPushMsg());
  EXPECT_FALSE(AlarmShows()) << "no count";
  Hear(susun::SERVER_MSGSU_FINISH_CHANGE, susun::FinishExchangPosPushMsg());
  Player().trimtool = 3;
  Hear(susun::SERVER_MSGSU_REP_GROUP_TIP, susun::PokerGroupTips());
  EXPECT_EQ(Player().trimtool, 0);
  Hear(GameServerCmd::User_Info_Modify, susun::ModifyUserInfoPushMsg());
  Hear(susun::SERVER_MSGSU_USER_SITDOWN, susun::SomeSitDownPushMsg());
  Hear(GameServerCmd::Player_StandUp_Push, SomeStandUpPushMsg());
  Hear(susun::SERVER_MSGSU_GAME_OVER, susun::GameOverPushMsg());
  EXPECT_EQ(game().phase(), Phase::Result);
  Hear(GameServerCmd::MsgSync_Push, std::string_view("{}"));
  Hear(GameServerCmd::MsgSync_Push, std::string_view("not json"));
  Advance(30s);
  const int64_t money = Player().money;
  Hear(GameServerCmd::Kickout_Room_Push, TickoutRoomPushMsg());
  EXPECT_EQ(Player().money, money);
  Choose("BtnSubmit");
  EXPECT_FALSE(Games().GetCurrentGame());
  ExpectNothingLeft();
}

// The table's alarm counts down what is left of the phase in whole seconds, hides at its end, and
// stays hidden for a count of 0 or none; it never rings (the panel's alarm is the player's).
TEST_F(SusunTable, TheAlarmCountsThePhaseSilently) {
  const auto heard = HeardSounds::Listen();
  Join(Room({Other(0, susun::USER_STATE_DEALCARDS), Other(1, susun::USER_STATE_DEALCARDS)},
            susun::TABLE_STATE_DEALCARDS, 4));
  ASSERT_TRUE(AlarmShows());
  EXPECT_EQ(AlarmLabel(), "3");
  Advance(1.5s);
  EXPECT_EQ(AlarmLabel(), "2");
  Advance(3s);
  EXPECT_FALSE(AlarmShows());
  EXPECT_EQ(std::ranges::count(heard->effects, SoundName::Countdown), 0);

  for (const int seconds : {0, -3}) {
    StartsArranging(seconds);
    EXPECT_FALSE(AlarmShows()) << seconds;
  }
  StartsArranging(20);
  EXPECT_TRUE(AlarmShows());
  EndsGame();
  EXPECT_FALSE(AlarmShows()) << "the game's end stops it";
  Leave();
  ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
