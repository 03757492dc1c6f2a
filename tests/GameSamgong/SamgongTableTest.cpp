// The Samgong table's life: the entry, the sync, what waits while the scene loads, a close during
// the load, the start and result shows and what stops them, the kick-outs, and the leave.
#include "GameSamgong/ScriptedSamgong.h"

#include "Common/EventMessage.h"
#include "Controller/Dialog/Room/RoomRewardsCtrl.h"
#include "GameSamgong/SeatPlace.h"
#include "Host/Runtime/EventBus.h"
#include "Http/Data/GameConfig.h"
#include "Net/Proto/GlobalProtobuf.pb.h"
#include "Net/Proto/ProxyServer.pb.h"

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
  Advance(1.5s);  // The ring turns the player to the bottom.
  Shot("samgong-entry");

  Leave();
  EXPECT_EQ(server.Count(GameServerCmd::Logout_Room_Req), 1);
  EXPECT_FALSE(Games().GetCurrentGame());
  EXPECT_EQ(game().state(), State::Default);
  ExpectNothingLeft();
}

// The login success that started the entry comes back as the sync once the controls stand, and
// what arrived meanwhile follows it in order.
TEST_F(SamgongTable, PushesDuringTheLoadFollowTheSync) {
  AskForRoom(GameType::GameSamgong, kRoomId);
  server.Push(samgong::SERVER_MSG_SAM_LOGINROOM_SUCCESS, UsualRoom());
  server.Push(samgong::SERVER_MSG_SAM_BROADCAST_READY, samgong::GameReadyPushMsg());
  server.Push(samgong::SERVER_MSG_SAM_GAME_START, Start());
  server.Push(samgong::SERVER_MSG_SAM_PUSH_CARD, FirstDeal());
  Frame();
  EXPECT_FALSE(game().IsReady());
  EXPECT_EQ(game().state(), State::Initial);
  AdvanceUntil([this] { return game().IsReady(); });
  Frame();
  EXPECT_EQ(game().state(), State::DealCard) << "the deal came last";
  EXPECT_EQ(Label("RoomLayer/TableInfo"),
            Format(_txt("房间ID：%s  底注：%s"), kRoomId, numberFormat(kAnte)));
  Leave();
  ExpectNothingLeft();
}

// A close during the load drops what waited and the entry itself: the next entry shows its own
// table, and none of the closed one's frames come after it.
TEST_F(SamgongTable, AClosedLoadLeavesNothingForTheNextEntry) {
  AskForRoom(GameType::GameSamgong, kRoomId);
  samgong::LoginRoomSuccessRepMsg closed = UsualRoom();
  closed.set_room_id(kRoomId + 5);
  server.Push(samgong::SERVER_MSG_SAM_LOGINROOM_SUCCESS, closed);
  server.Push(samgong::SERVER_MSG_SAM_GAME_START, Start());
  Frame();
  ASSERT_EQ(game().state(), State::Initial);
  Games().Close();
  Advance(1s);
  EXPECT_EQ(game().state(), State::Default);
  ExpectNothingLeft();

  Join();
  Advance(2s);
  EXPECT_EQ(game().RoomId(), kRoomId);
  EXPECT_EQ(game().state(), State::Logined) << "the closed table's start stayed behind";
  EXPECT_FALSE(game().IsStarting());
  EXPECT_EQ(Label("RoomLayer/TableInfo"),
            Format(_txt("房间ID：%s  底注：%s"), kRoomId, numberFormat(kAnte)));
  Leave();
  ExpectNothingLeft();
}

// A game as the client sees it: the ready push, the start and its wait, the deal, and the result
// show that clears the table half a second after the show time.
TEST_F(SamgongTable, AGameRunsThroughItsStates) {
  Join();
  Readies();
  EXPECT_EQ(game().state(), State::Waiting);
  StartsGame();
  EXPECT_EQ(game().state(), State::Start);
  EXPECT_TRUE(game().IsStarting());
  Advance(1.1s);
  EXPECT_FALSE(game().IsStarting()) << "the betting began a second after the start";
  Bets(kOwnSeat, kBetChoice[1]);
  EXPECT_EQ(game().state(), State::Start);
  Deals();
  EXPECT_EQ(game().state(), State::DealCard);
  Finishes(kOwnSeat);
  EndsGame();
  EXPECT_EQ(game().state(), State::Result);
  EXPECT_TRUE(game().IsShowingResult());
  Advance(8.3s);
  EXPECT_EQ(game().state(), State::Result);
  Advance(0.4s);
  EXPECT_EQ(game().state(), State::Waiting);
  EXPECT_FALSE(game().IsShowingResult());
  Leave();
  ExpectNothingLeft();
}

// A show time of 6 or less clears the table right after the chips have settled.
TEST_F(SamgongTable, AShortShowClearsAfterTheSettlement) {
  Join();
  for (const int showTime : {6, 2, 0, -4}) {
    SCOPED_TRACE(showTime);
    StartsGame();
    EndsGame(Result(2'000, {0, 1, kOwnSeat, 4}, showTime));
    Advance(6.4s);
    EXPECT_EQ(game().state(), State::Result);
    Advance(0.2s);
    EXPECT_EQ(game().state(), State::Waiting);
  }
  Leave();
  ExpectNothingLeft();
}

// A ready push in the middle of a result ends it at once; a game over or a start ends the shows
// before it begins its own, so no step of the older one comes after.
TEST_F(SamgongTable, EachPushEndsTheShowsBeforeIt) {
  Join();
  StartsGame();
  Deals();
  EndsGame();
  Advance(3s);
  ASSERT_TRUE(game().IsShowingResult());
  Readies();
  EXPECT_FALSE(game().IsShowingResult());
  EXPECT_EQ(game().state(), State::Waiting);
  Advance(10s);
  EXPECT_EQ(game().state(), State::Waiting) << "nothing of the result came after";

  StartsGame();
  ASSERT_TRUE(game().IsStarting());
  EndsGame();
  EXPECT_FALSE(game().IsStarting()) << "the start's betting would come during the result";
  Advance(2s);
  StartsGame();
  EXPECT_FALSE(game().IsShowingResult());
  EXPECT_TRUE(game().IsStarting());
  Advance(10s);
  EXPECT_EQ(game().state(), State::Start) << "the old result did not clear the new game";
  Leave();
  ExpectNothingLeft();
}

// A player who sat down during a game waits for the next one. The ready push seats him for it and
// the start takes him into it, though neither lists him: no waiting box covers his betting, and
// his seat is drawn as playing.
TEST_F(SamgongTable, TheReadyAndTheStartTakeTheOwnSeatIntoTheGame) {
  const auto ownState = [] {
    return dynamic_cast<const samgong::SeatPlace&>(*Games().GetMySeat()).status();
  };
  const std::string ownFigure = Format("PlayerSeat_%s/Figure", kOwnSeat);
  Join(Room({House(), Other(0), Other(1), Me(kOwnSeat, samgong::USER_STATE_WAIT)},
            samgong::TABLE_STATE_SETTLE));
  ASSERT_EQ(Label("WaitGame"), _txt("请等待下一局开始！"));
  EXPECT_EQ(Widget(ownFigure).Alpha(), 0.5);

  Readies();
  EXPECT_EQ(ownState(), SeatState::Ready);
  EXPECT_FALSE(IsShown("WaitGame"));
  StartsGame(Start({0, 1}));
  EXPECT_EQ(ownState(), SeatState::Choosing);
  EXPECT_FALSE(IsShown("WaitGame")) << "the box would cover the bet buttons";
  EXPECT_EQ(Widget(ownFigure).Alpha(), 1);
  Advance(1.1s);
  EXPECT_TRUE(IsShown("BetOperate/BtnBet1")) << "the bet buttons come a second after the start";

  // A spectator's ready and start seat nobody.
  HearStandUp(Player().playerId, kOwnSeat);
  Readies();
  StartsGame(Start({0, 1}));
  EXPECT_FALSE(Games().GetMySeat());
  EXPECT_TRUE(IsShown("WaitTable"));
  Leave();
  ExpectNothingLeft();
}

// A sync within the first second of a start ends the start's wait: the sync's own buttons stand.
TEST_F(SamgongTable, ASyncSoonAfterTheStartDropsItsBetting) {
  Join();
  StartsGame();
  Advance(0.5s);
  ASSERT_TRUE(game().IsStarting());
  Hear(samgong::SERVER_MSG_SAM_LOGINROOM_SUCCESS,
       Room({House(samgong::USER_STATE_CHOICING), Me(kOwnSeat, samgong::USER_STATE_CHOICING)},
            samgong::TABLE_STATE_BETTING, 8));
  EXPECT_FALSE(game().IsStarting());
  EXPECT_EQ(game().state(), State::Start) << "the sync changes no state";
  Advance(2s);
  EXPECT_FALSE(game().IsStarting());
  EXPECT_FALSE(IsShown("BetOperate/BtnBet1")) << "the sync named no buttons";
  Leave();
  ExpectNothingLeft();
}

// The game-result event goes out for a player whose seat played, won at a gain of 0 or more; one
// who sat down during the game, stood up during it, or only watched, hears none, and neither does
// one whom the result leaves out.
TEST_F(SamgongTable, TheResultEventIsForThoseWhoPlayed) {
  struct Case {
    int ownStatus;  // None: the player has no row.
    int64_t gain;
    std::optional<bool> won;
    bool standsUp = false;  // After the start, before the result.
  };
  Join();
  std::vector<bool> heard;
  Scope listening;
  Bus().Listen(listening, EventMessage::Game_Result, [&](bool won, GameType type) {
    EXPECT_EQ(type, GameType::GameSamgong);
    heard.push_back(won);
  });
  for (const Case& test :
       {Case{samgong::USER_STATE_SETTLE, 2'000, true}, Case{samgong::USER_STATE_SETTLE, 0, true},
        Case{samgong::USER_STATE_MAKESURE, -1'000, false},
        Case{samgong::USER_STATE_CHOICING, -1'000, false},
        Case{samgong::USER_STATE_WAIT, 0, std::nullopt},
        Case{samgong::USER_STATE_READY, 1'000, std::nullopt}, Case{-1, 0, std::nullopt},
        Case{samgong::USER_STATE_SETTLE, 2'000, std::nullopt, true}}) {
    SCOPED_TRACE(testing::Message() << test.ownStatus << (test.standsUp ? " stood up" : ""));
    heard.clear();
    if (!Games().GetMySeat()) Hear(samgong::SERVER_MSG_SAM_LOGINROOM_SUCCESS, UsualRoom());
    StartsGame();
    if (test.standsUp) HearStandUp(Player().playerId, kOwnSeat);
    samgong::GameOverPushMsg result = Result(
        test.gain, test.ownStatus < 0 ? std::vector<int>{0, 1} : std::vector<int>{0, kOwnSeat});
    for (samgong::WinUserInfo& row : *result.mutable_user_info()) {
      if (row.user_info().seat_id() == kOwnSeat)
        row.mutable_user_info()->set_user_status(test.ownStatus);
    }
    EndsGame(result);
    if (test.won) {
      EXPECT_EQ(heard, std::vector<bool>{*test.won});
    } else {
      EXPECT_TRUE(heard.empty());
    }
  }
  listening.Clear();
  Leave();
  ExpectNothingLeft();
}

// A change of table syncs on the same scene and says so for two seconds. The play box counts while
// the player sits: from the sync or his sit-down to his stand-up, which also takes his buttons.
// An add-friend relay flies between the seats that it names, the house seat among them.
TEST_F(SamgongTable, AChangeOfTableTheOwnSeatAndTheAddFriendRelay) {
  Join();
  EXPECT_TRUE(Module<RoomRewardsCtrl>().IsPlayboxRunning());
  TapInMenu("BtnTable");
  EXPECT_EQ(server.Count(GameServerCmd::Change_Table_Req), 1);
  samgong::LoginRoomSuccessRepMsg next = WatchedRoom();
  next.set_room_id(kRoomId + 1);
  next.set_login_type(LOGIN_TYPE_CHANGE_ROOM);
  Hear(samgong::SERVER_MSG_SAM_LOGINROOM_SUCCESS, next);
  EXPECT_EQ(game().RoomId(), kRoomId + 1);
  EXPECT_TRUE(Sees(_txt("换桌成功!")));
  EXPECT_FALSE(Module<RoomRewardsCtrl>().IsPlayboxRunning()) << "a spectator's box does not count";
  Advance(2.5s);
  EXPECT_FALSE(Sees(_txt("换桌成功!")));

  samgong::SomeSitDownPushMsg sits;
  *sits.mutable_user_info() = Me(kOwnSeat, samgong::USER_STATE_WAIT);
  Hear(samgong::SERVER_MSG_SAM_RSP_SITDOWN, sits);
  EXPECT_TRUE(Module<RoomRewardsCtrl>().IsPlayboxRunning());
  StartsGame();
  Advance(1.1s);
  ASSERT_TRUE(IsShown("BetOperate/BtnBet1"));
  HearStandUp(UidAt(0), 0);
  EXPECT_TRUE(IsShown("BetOperate/BtnBet1")) << "another's stand-up leaves the buttons";
  HearStandUp(Player().playerId, kOwnSeat);
  EXPECT_FALSE(IsShown("BetOperate/BtnBet1"));
  EXPECT_FALSE(Module<RoomRewardsCtrl>().IsPlayboxRunning());

  Hear(
      GameServerCmd::MsgSync_Push,
      Format(R"({"type": "AddFirend", "fromId": 1, "toId": %d, "fromUid": %d})", kHouse, UidAt(1)));
  EXPECT_TRUE(IsShown("UserIcon"));
  Leave();
  ExpectNothingLeft();
}

// The leave answer sets the gold and, when it comes, the experience.
TEST_F(SamgongTable, TheLeaveAnswerBringsTheGoldAndTheExperience) {
  Join();
  TapInMenu("BtnLeave");
  EXPECT_EQ(server.Count(GameServerCmd::Logout_Room_Req), 1);
  HearTheLeaveAnswer<samgong::LeaveRoomRepMsg>();
}

// Reason 515, the server upgraded: cancel closes the game, and entering again asks for a Samgong
// table anew. Any other: back to the lobby, or play on in the same room. The gold comes with the
// kick-out; the experience does not.
TEST_F(SamgongTable, AKickOutOffersTheBoxOfItsReason) {
  struct Case {
    int reason;
    const char* text;
    const char* stay;   // The box's caption that logs in again.
    const char* leave;  // The other one.
    int roomAsked;
  };
  for (const Case& kick :
       {Case{KICKOUT_SERVER_RETIRED, "服务器升级完成\n请重新进入房间", "重新进入", "取消", 0},
        Case{KICKOUT_TIMEOUT, "主人是否累了，回大厅休息下吧？", "再玩会儿", "返回大厅", kRoomId}}) {
    SCOPED_TRACE(kick.reason);
    for (const bool staying : {true, false}) {
      Join();
      StartsGame();
      const int64_t exp = Player().exp;
      samgong::TickoutRoomPushMsg push;
      push.set_reson(kick.reason);
      push.set_user_money(1'234'000);
      push.mutable_exp_info()->set_add_exp(50);
      push.mutable_exp_info()->set_all_exp(exp + 50);
      Hear(GameServerCmd::Kickout_Room_Push, push);
      EXPECT_EQ(Player().money, 1'234'000);
      EXPECT_EQ(Player().exp, exp);
      EXPECT_TRUE(Sees(_txt(kick.text)));
      const auto room = AnswerKickout(GameType::GameSamgong, kick.stay, kick.leave, staying);
      if (staying) {
        EXPECT_EQ(room, kick.roomAsked);
        Hear(samgong::SERVER_MSG_SAM_LOGINROOM_SUCCESS, UsualRoom());
        EXPECT_TRUE(game().IsReady());
        Leave();
      }
      ExpectNothingLeft();
    }
  }
}

// A field that a message leaves out keeps what the table had: the bet amounts that the login
// answer does not name are 0 and those beyond the buttons go; a record without the player's info
// keeps his name; a hand without points keeps its type and points but takes the cards.
TEST_F(SamgongTable, WhatAMessageLeavesOutStaysAsItWas) {
  const auto betLabels = [this] {
    std::vector<std::string> labels;
    for (int index = 1; index <= 4; ++index) {
      labels.push_back(Label(Format("BetOperate/BtnBet%s/LbChips", index)));
    }
    return labels;
  };
  samgong::LoginRoomSuccessRepMsg room = UsualRoom();
  room.clear_bet_choice();
  room.add_bet_choice(1'000);
  room.add_bet_choice(3'000);
  Join(room);
  samgong::StartGamePushMsg start = Start();
  for (samgong::UserInfo& player : *start.mutable_user_info()) {
    if (player.seat_id() == 0) player.clear_user_info();
  }
  StartsGame(start);
  Advance(1.05s);
  EXPECT_EQ(betLabels(), (std::vector<std::string>{Figures("1,000"), Figures("3,000"), "0", "0"}));
  EXPECT_EQ(Label("PlayerSeat_0/PlayerName"), "Dewi") << "the seat kept the name";

  samgong::UserInfo me = Me(kOwnSeat, samgong::USER_STATE_CHOICING);
  Hold(me, HandAt(kOwnSeat), samgong::CARD_TYPE_NORMAL, 7);
  room = Room({House(), Other(0), me}, samgong::TABLE_STATE_BETTING, 5);
  for (const int64_t amount : {500, 600}) room.add_bet_choice(amount);
  samgong::OperaInfo& bet = *room.add_opera_info();
  bet.set_show_content(samgong::SHOW_CONT_BET);
  bet.set_show_flag(samgong::SHOW_FLAG_ENABLE);
  Hear(samgong::SERVER_MSG_SAM_LOGINROOM_SUCCESS, room);
  EXPECT_EQ(betLabels(), (std::vector<std::string>{Figures("1,000"), Figures("2,000"),
                                                   Figures("5,000"), Figures("10,000")}));

  std::vector<int> four = HandAt(kOwnSeat);
  four.push_back(Card(4, 6));
  samgong::DealPokerPushMsg draw;
  samgong::PushCardInfo& entry = *draw.add_push_info() = Dealt(kOwnSeat, {four.back()}, four);
  entry.set_poker_type(samgong::CARD_TYPE_NONE);
  entry.clear_poker_point();
  Deals(draw);
  const SeatCards& cards = dynamic_cast<samgong::SeatPlace&>(*Games().GetMySeat()).cards();
  EXPECT_EQ(cards.pokerValue, four);
  EXPECT_EQ(cards.pokerType, samgong::CARD_TYPE_NORMAL);
  EXPECT_EQ(cards.pokerPoint, 7);
  Leave();
  ExpectNothingLeft();
}

// Every optional field of the table's messages may be missing; the table reads each as empty and
// goes on.
TEST_F(SamgongTable, MessagesWithTheirFieldsLeftOut) {
  Join();
  samgong::LoginRoomSuccessRepMsg bare;
  bare.set_game_id(GameId(GameType::GameSamgong));
  Hear(samgong::SERVER_MSG_SAM_LOGINROOM_SUCCESS, bare);
  EXPECT_TRUE(game().IsReady());
  Hear(samgong::SERVER_MSG_SAM_BROADCAST_READY, samgong::GameReadyPushMsg());
  Hear(samgong::SERVER_MSG_SAM_GAME_START, samgong::StartGamePushMsg());
  EXPECT_EQ(game().state(), State::Start);
  Hear(samgong::SERVER_MSG_SAM_RSP_BET, samgong::BroadcastUserBetMsg());
  Hear(samgong::SERVER_MSG_SAM_PUSH_CARD, samgong::DealPokerPushMsg());
  Hear(samgong::SERVER_MSG_SAM_RSP_OPERA_OK, samgong::ChoiceResultRepMsg());
  Hear(GameServerCmd::User_Info_Modify, samgong::ModifyUserInfoPushMsg());
  Hear(samgong::SERVER_MSG_SAM_RSP_SITDOWN, samgong::SomeSitDownPushMsg());
  Hear(GameServerCmd::Player_StandUp_Push, SomeStandUpPushMsg());
  Hear(samgong::SERVER_MSG_SAM_GAME_OVER, samgong::GameOverPushMsg());
  EXPECT_EQ(game().state(), State::Result);
  Hear(GameServerCmd::MsgSync_Push, std::string_view("{}"));
  Hear(GameServerCmd::MsgSync_Push, std::string_view("not json"));
  Advance(30s);
  EXPECT_EQ(game().state(), State::Waiting);
  const int64_t money = Player().money;
  Hear(GameServerCmd::Kickout_Room_Push, samgong::TickoutRoomPushMsg());
  EXPECT_EQ(Player().money, money);
  Choose("BtnSubmit");
  EXPECT_FALSE(Games().GetCurrentGame());
  ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
