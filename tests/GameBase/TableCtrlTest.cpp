/*
 * Follows a table from login to close and checks what is left behind. Pushes reach it while the
 * scene loads, at the table and after it has closed, and the tests compare gold, experience,
 * requests sent and seats afterwards. Leave replies, kick-outs and changes of table each take
 * their own way out or onward. Many tests end with ExpectNothingLeft, so whatever a table starts
 * has to end with it.
 */
#include "Common/Destinations/Lobby.h"
#include "Common/EventMessage.h"
#include "Common/LogEvent.h"
#include "Controller/GameLoadingCtrl.h"
#include "Game99/ScriptedTable.h"
#include "Host/Scene/GameManager.h"
#include "Http/Data/GameConfig.h"
#include "Net/Proto/ProxyServer.pb.h"
#include "Net/RoomPayloads.h"
#include "Support/FakePlatform.h"

namespace meja::game99 {
namespace {

class TableLife : public ScriptedTable {
 protected:
  // The game is tested for null first, since there is none before a login and after a close. It is
  // static so that it can be passed to AdvanceUntil as it stands.
  static bool IsReady() { return Games().GetCurrentGame() && Games().GetCurrentGame()->IsReady(); }

  // Experience is derived from the gold, so 3'000'000 brings 3'000 and one argument lets a test
  // check both.
  void Kick(int reason, int64_t money) {
    TickoutRoomPushMsg push;
    push.set_reson(reason);
    push.set_user_money(money);
    push.mutable_exp_info()->set_all_exp(money / 1000);
    Hear(GameServerCmd::Kickout_Room_Push, push);
  }
};

TEST_F(TableLife, WhatArrivesWhileTheSceneLoadsFollowsTheSyncInOrder) {
  // Keeps the scripted server from answering by itself, so the test alone decides what arrives
  // during loading.
  server.Silence(GameServerCmd::Login_Room_Req);
  Games().LoginGame(GameType::Game99);
  server.Push(SERVER_MSG99_LOGINROOM_SUCCESS, Room({Other(1), Other(2)}));
  StandsUp(UidAt(1), 1);
  SitsDown(Other(4));
  EXPECT_FALSE(IsReady());
  EXPECT_TRUE(GameLoading().IsOpen());
  // Neither the back key nor quitting may leave a table that is still loading, which the count of
  // zero logouts confirms.
  Back();
  Games().QuitGame();
  StandsUp(UidAt(4), 4);
  AdvanceUntil(IsReady);

  EXPECT_FALSE(GameLoading().IsOpen());
  // Replayed in order, the sync seats 1 and 2, then 1 leaves, 4 sits down and 4 leaves, so only
  // seat 2 is taken. Applied before the sync, the first departure would be lost and seat 1 would
  // stay filled.
  ASSERT_EQ(Games().GetAllNoNilSeat().size(), 1u);
  EXPECT_EQ(Games().GetAllNoNilSeat()[0]->player().userName, "Kanya");
  EXPECT_EQ(Config().minCarry, 20'000);
  EXPECT_EQ(server.Count(GameServerCmd::Logout_Room_Req), 0);
  EXPECT_EQ(platform().analytics.Named(LogEvent::Event_PlayGame).size(), 1u);
}

TEST_F(TableLife, ACloseAtAnyFrameOfTheStartUpLeavesNothingForTheNextEntry) {
  Join(Room({}));
  Games().Close();
  // The table is closed after zero, one and two frames of starting up. Each time a seat push is
  // waiting as well, which must neither be applied after the close nor wait for the next table.
  for (int frames = 0; frames < 3; ++frames) {
    SCOPED_TRACE(frames);
    server.Push(SERVER_MSG99_LOGINROOM_SUCCESS, Room({Other(1)}));
    SitsDown(Other(4));
    for (int i = 0; i < frames; ++i) Frame();
    // After two frames the table stands, and its player box is still to be built.
    ASSERT_EQ(IsReady(), frames == 2);
    Games().Close();
    Advance(0.2s);
    ExpectNothingLeft();
  }
  // One for the first join and one for the round with two frames. The starts broken off earlier do
  // not count as games played.
  EXPECT_EQ(platform().analytics.Named(LogEvent::Event_PlayGame).size(), 2u);
  // Only the player of this room may sit here; a second one would be the push for seat 4 kept from
  // an earlier round.
  Join(Room({Other(2)}));
  EXPECT_EQ(Games().GetAllNoNilSeat().size(), 1u);
}

TEST_F(TableLife, AHeldBackLeaveReplyEndsTheReplay) {
  Join(Room({}));
  Games().Close();
  server.Push(SERVER_MSG99_LOGINROOM_SUCCESS, Room({}));
  // The reply sits between the sync and a seat push, all three held back until the scene is up.
  // Replaying it closes the table, so the push after it has no table left to act on and must be
  // dropped.
  server.Push(SERVER_MSG99_REP_LEAVE_ROOM, LeaveRoomRepMsg());
  SitsDown(Me(4));
  Advance(0.2s);
  ExpectNothingLeft();
}

TEST_F(TableLife, TheLeaveReplySetsTheGoldBeforeTheLobbyShowsAndEndsAllThatPlays) {
  Join(Room({Other(1)}));
  SitsDown(Me(3));
  // From here on many things are set going at once: a VIP entrance, ten props, a tip, a chat line,
  // a friend request and an open card description. The close has to take back all of them.
  SitsDown(Other(5, USER_STATE_READY, 7));
  UserGivePropPushMsg props;
  props.set_src_seatid(1);
  props.set_prop_id(1);
  props.set_prop_cnt(10);
  Hear(SERVER_MSG99_REP_FACEPROP, props);
  Hear(SERVER_MSG99_USER_GIVE_TIP, UserGiveTipsPushMsg());
  ChatMsgPushMsg chat;
  chat.set_chat_msg(
      WriteRoomChatPayload({.msgContent = "Hi", .senderId = 1, .playerId = UidAt(1)}));
  Hear(CLIENT_MSG99_USER_CHAT, chat);
  Hear(GameServerCmd::MsgSync_Push, WriteRoomRelay({UidAt(1), 1, 5}));
  TapInMenu("BtnPokers");
  EXPECT_GE(gameMgr().TakenCount(), 4u);

  int64_t goldInLobby = 0;
  {
    Scope listening;
    // Reads the gold at the moment the event is published. Checking it only after the reply would
    // not show whether the lobby had first seen the old amount.
    Bus().Listen(listening, EventMessage::Logout_Game, [&] { goldInLobby = Player().money; });
    LeaveRoomRepMsg reply;
    // More than 32 bits can hold, so an amount cut short on the way would be noticed.
    reply.set_money(5'000'000'000);
    reply.mutable_exp_info()->set_all_exp(Player().exp + 1);
    Hear(SERVER_MSG99_REP_LEAVE_ROOM, reply);
    EXPECT_EQ(Player().exp, reply.exp_info().all_exp());
  }
  EXPECT_EQ(goldInLobby, 5'000'000'000);
  EXPECT_FALSE(IsShown("PokerDesc"));
  ExpectNothingLeft();
}

// A room login of another game that reached the server late has moved the player to that room,
// whose leave reply then answers the leave asked for at this table.
TEST_F(TableLife, ALeaveIsAnsweredByTheLeaveReplyOfAnyGame) {
  Join(Room({}));
  LeaveRoomRepMsg reply;
  reply.set_money(7'000'000);
  // The same reply is sent before and after the leave tap. Without a request it changes nothing;
  // with one it sets the gold and closes the table.
  Hear(GameServerCmd::Logout_Room_Res, reply);
  EXPECT_TRUE(IsReady()) << "nobody asked to leave";

  TapInMenu("BtnLeave");
  EXPECT_EQ(server.Count(GameServerCmd::Logout_Room_Req), 1);
  Hear(GameServerCmd::Logout_Room_Res, reply);
  EXPECT_EQ(Player().money, 7'000'000);
  ExpectNothingLeft();

  // The next visit starts with nothing asked.
  Join(Room({}));
  Hear(GameServerCmd::Logout_Room_Res, reply);
  EXPECT_TRUE(IsReady());
}

TEST_F(TableLife, AKickOutOffersAnotherRoomOrTheLobby) {
  Join(Room({Me(0), Other(3)}));
  Kick(KICKOUT_SERVER_RETIRED, 3'000'000);
  EXPECT_EQ(Player().money, 3'000'000);
  EXPECT_EQ(Player().exp, 3'000);
  EXPECT_TRUE(Sees(_txt("重新进入")));
  // The cancel button stands for going in again. A retired server's room cannot be entered, so
  // room 0 is sent, and the login that follows brings the table back for the second kick.
  Choose("BtnCancel");
  EXPECT_EQ(server.Last<LoginRoomReqMsg>().game_id(), GameId(GameType::Game99));
  EXPECT_EQ(server.Last<LoginRoomReqMsg>().room_id(), 0);
  Hear(SERVER_MSG99_LOGINROOM_SUCCESS, Room({Other(3)}));
  EXPECT_FALSE(GameLoading().IsOpen());

  Kick(KICKOUT_TIMEOUT, 2'000'000);
  Advance(0.5s);
  EXPECT_TRUE(Sees(_txt("主人是否累了，回大厅休息下吧？")));
  Shot("table-kicked-out");
  // Here the other button is chosen, which leads to the lobby and ends the table.
  Choose("BtnSubmit");
  ExpectNothingLeft();
}

TEST_F(TableLife, AKickOutAfterTheCloseOnlyBringsTheGold) {
  Join(Room({Me(0), Other(3)}));
  Games().Close();
  Advance(0.5s);
  Kick(KICKOUT_TIMEOUT, 4'000'000);
  Advance(0.5s);
  EXPECT_EQ(Player().money, 4'000'000);
  EXPECT_EQ(Player().exp, 4'000);
  EXPECT_FALSE(Sees(_txt("主人是否累了，回大厅休息下吧？")));
  // The one login is that of the join above. The late kick brings gold and experience but offers
  // no dialog and asks for no new room.
  EXPECT_EQ(server.Count(GameServerCmd::Login_Room_Req), 1);
  ExpectNothingLeft();
}

TEST_F(TableLife, AChangeOfTableKeepsTheSceneButAnotherGameTypeGetsItsOwn) {
  Join(Room({Me(0), Other(3)}));
  // The handle turns false once its node is destroyed, so it tells whether the scene was kept or
  // built anew.
  const Node layer = Widget("SeatsLayer");
  TapInMenu("BtnTable");
  EXPECT_EQ(server.Last<ChangeRoomReqMsg>().room_id(), kRoomId);
  EXPECT_EQ(server.Last<ChangeRoomReqMsg>().game_level(), 2);
  auto room = Room({Other(1)});
  room.set_login_type(LOGIN_TYPE_CHANGE_ROOM);
  Hear(SERVER_MSG99_LOGINROOM_SUCCESS, room);
  EXPECT_TRUE(layer);
  EXPECT_TRUE(Sees(_txt("换桌成功!")));
  EXPECT_EQ(Games().GetMySeat(), nullptr);
  // Player id 0 marks an empty seat. The player from the old table must be gone although the scene
  // stayed.
  EXPECT_EQ(Games().GetPlayerSeat(3)->player().playerId, 0);

  // A login success for a type that this controller does not serve must not change the current
  // game.
  Hear(SERVER_MSG99_LOGINROOM_SUCCESS, Room({}, GameType::GameLobby));
  EXPECT_EQ(Games().Type(), GameType::Game99);
  Join(Room({Other(1)}, GameType::Game99Sng));
  EXPECT_FALSE(layer);
  EXPECT_TRUE(IsShown("LbAudience"));
}

TEST_F(TableLife, OnlyATournamentTableHearsTheTournamentPushes) {
  int results = 0;
  Navigate().Register<TournamentResultStep>(
      [&](const auto& step) { results += step.result.rank_num(); });
  // Each result adds its rank, here 1, so the final total of 1 means that one push was heard: the
  // one at the tournament table, not the one at the ordinary table before it.
  sng::SngOver over;
  over.set_rank_num(1);
  Join(Room({}));
  Hear(SERVER_MSG99_SNG_OVER, over);
  Games().Close();

  auto room = Room({Me(0, USER_STATE_CALL), Other(1), Other(3), Other(5)}, GameType::Game99Sng);
  room.set_rank(2);
  room.set_noseat_count(4);
  Join(room);
  EXPECT_EQ(Label("LbRank") + Label("LbRank2"), "2nd");
  EXPECT_EQ(Label("LbAudience"), "4");

  sng::MatchStateChange states;
  ChangeManageredStatusPushMsg hosted;
  hosted.set_status(1);
  // Seat 3 does not hold the player whom the pushes name.
  for (const auto& [uid, seatId] : {std::pair{UidAt(1), 1}, {UidAt(1), 3}, {UidAt(1), 99}}) {
    sng::SimpleUserInfo& user = *states.add_user_info();
    user.set_uid(uid);
    user.set_seat_id(seatId);
    user.set_user_state(USER_STATE_OUT);
    user.set_rank_num(4);
  }
  Hear(SERVER_MSG99_MATCH_STAT_CHANGE, states);
  for (const auto& [uid, seatId] : {std::pair<int, int>{UidAt(5), 5}, {UidAt(5), 3}}) {
    hosted.set_uid(uid);
    hosted.set_seat_id(seatId);
    Hear(GameServerCmd::Change_ManageredStatus_Push, hosted);
  }
  EXPECT_EQ(Label(Seat(1, "LbOut")), "No.4");
  EXPECT_TRUE(IsShown(Seat(5, "Hosting")));
  EXPECT_FALSE(IsShown(Seat(3, "LbOut")) || IsShown(Seat(3, "Hosting")));
  Advance(3s);
  Shot("table-tournament");

  // The own seat does not show the hosting mark even though player and seat agree.
  hosted.set_uid(Player().playerId);
  hosted.set_seat_id(0);
  Hear(GameServerCmd::Change_ManageredStatus_Push, hosted);
  EXPECT_FALSE(IsShown(Seat(0, "Hosting")));
  sng::MatchRank rank;
  // Eleven takes th, not st as its last digit alone would suggest. An empty message then means
  // rank 0, which hides the label.
  rank.set_rank_num(11);
  Hear(SERVER_MSG99_MATCH_RANK, rank);
  EXPECT_EQ(Label("LbRank") + Label("LbRank2"), "11th");
  Hear(SERVER_MSG99_MATCH_RANK, sng::MatchRank());
  EXPECT_FALSE(IsShown("LbRank"));
  Hear(SERVER_MSG99_SNG_OVER, over);
  EXPECT_EQ(results, 1);
}

}  // namespace
}  // namespace meja::game99
