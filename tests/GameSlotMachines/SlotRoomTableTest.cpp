// The slot room's life: the entry, the sync, what waits while the scene loads, a reconnection, the
// spin from its request to the end of its show, the refusals, other seats' spins, the kick-out and
// the leave.
#include "Common/Destinations/Store.h"
#include "Common/Functions.h"
#include "Common/SoundName.h"
#include "GameSlotMachines/GameSlotConfig.h"
#include "GameSlotMachines/OperateControl.h"
#include "GameSlotMachines/ScriptedSlotRoom.h"
#include "Http/Data/GameConfig.h"
#include "Net/Proto/GlobalProtobuf.pb.h"
#include "Support/HeardSounds.h"

namespace meja {
namespace {

using slot::SpinStatus;
using slot::SpinType;

constexpr int64_t kBet = 5'000;  // The usual room's recommended step.
constexpr double kFrame = 0.02;

class SlotRoomTable : public ScriptedSlotRoom {
 protected:
  // Asks for a spin at the chosen bet, as the spin button does.
  void Spin(SpinType type = SpinType::Bet) {
    game().ReqSpinSlot(type == SpinType::Free ? 0 : game().operate().GetBetValue(), type);
    Frame();
  }

  // When, after the answer, the reels began to stop and the room was idle again.
  struct Timeline {
    double stopping = -1;
    double idle = -1;
  };
  Timeline Show(const slot::SpinResultRspMsg& answer) {
    Answers(answer);
    EXPECT_EQ(game().State(), SlotState::Running);
    Timeline times;
    for (double seconds = kFrame; seconds < 40 && times.idle < 0; seconds += kFrame) {
      Frame();
      if (times.stopping < 0 && game().State() == SlotState::Stopping) times.stopping = seconds;
      if (game().State() == SlotState::Idle) times.idle = seconds;
    }
    return times;
  }

  void ExpectSentNothingMore(int spins) { EXPECT_EQ(Spins(), spins); }
  slot::UserSpinReqMsg LastSpin() const {
    return server.Last<slot::UserSpinReqMsg>(slot::CLIENT_SLOT_REQ_SPIN);
  }

  void KickOut(int reason, int64_t money) {
    TickoutRoomPushMsg kick;
    kick.set_reson(reason);
    kick.set_user_money(money);
    Hear(GameServerCmd::Kickout_Room_Push, kick);
    Advance(1s);
  }

  static ErrorPushMsg Error(int code) {
    ErrorPushMsg push;
    push.set_error_code(code);
    return push;
  }
};

TEST_F(SlotRoomTable, EntersSyncsAndLeaves) {
  const auto heard = HeardSounds::Listen();
  Join();
  EXPECT_TRUE(game().IsReady());
  EXPECT_EQ(game().State(), SlotState::Idle);
  EXPECT_EQ(Games().Type(), GameType::GameSlotMachines);
  EXPECT_EQ(game().RoomId(), kRoomId);
  EXPECT_EQ(heard->music, SoundName::SlotBgm);
  EXPECT_EQ(Config().maxSeatCnt, kSeats);
  EXPECT_EQ(Config().propGold, 500);
  EXPECT_EQ(slot::SlotConfig().betValueList, Bets());
  EXPECT_EQ(slot::SlotConfig().miniMutiple, 20);
  EXPECT_EQ(game().operate().GetBetValue(), kBet);
  // The player at the bottom, the others turned round from his seat.
  EXPECT_EQ(Label("SeatsLayer/PlayerSeat_0/PlayerName"), Player().name);
  for (const int seat : {0, 4}) EXPECT_TRUE(IsShown(Place(seat))) << seat;
  for (const int seat : {1, 2}) EXPECT_FALSE(IsShown(Place(seat))) << seat;
  Advance(3s);  // The jackpot labels finish counting up to the bet's figures.
  Shot("SlotRoom-idle");

  Leave();
  EXPECT_EQ(server.Count(GameServerCmd::Logout_Room_Req), 1);
  EXPECT_FALSE(Games().GetCurrentGame());
  EXPECT_EQ(game().State(), SlotState::Default);
  EXPECT_TRUE(slot::SlotConfig().betValueList.empty());
  ExpectNothingLeft();
}

// The login success that started the entry comes back as the sync once the controls stand, and
// what arrived meanwhile follows it in order.
TEST_F(SlotRoomTable, PushesDuringTheLoadFollowTheSync) {
  AskForRoom(GameType::GameSlotMachines, kRoomId);
  server.Push(slot::SERVER_SLOT_LOGINROOM_SUCCESS, UsualRoom());
  slot::SomeSitDownPushMsg sitDown;
  *sitDown.mutable_user_info() = Other(1);
  server.Push(slot::SERVER_SLOT_USER_SITDOWN, sitDown);
  slot::SpinResultBroadcastMsg spin;
  spin.set_uid(UidAt(0));
  spin.set_seat_id(0);
  spin.set_user_money(3'456'000);
  server.Push(slot::SERVER_SLOT_BROADCAST_SPIN, spin);
  Frame();
  EXPECT_FALSE(game().IsReady());
  EXPECT_EQ(game().State(), SlotState::Initial);
  ASSERT_TRUE(AdvanceUntil([this] { return game().IsReady(); }));
  EXPECT_EQ(game().State(), SlotState::Idle);
  EXPECT_TRUE(IsShown(Place(1)));
  EXPECT_EQ(Label(Place(0, "LbChips")), Figures("3,456,000"));
  Leave();
  ExpectNothingLeft();
}

// A close while the scene's set-up still runs drops its steps that are left and what waited: the
// next entry is a whole one of its own, with the values of its own room.
TEST_F(SlotRoomTable, ACloseDuringTheLoadLeavesNothingForTheNextEntry) {
  AskForRoom(GameType::GameSlotMachines, kRoomId);
  slot::LoginRoomSuccessRepMsg closed = UsualRoom();
  closed.set_room_id(kRoomId + 5);
  closed.clear_bet_info();
  closed.add_bet_info(77'000);
  closed.set_bet_level(1);
  server.Push(slot::SERVER_SLOT_LOGINROOM_SUCCESS, closed);
  slot::SomeSitDownPushMsg sitDown;
  *sitDown.mutable_user_info() = Other(1);
  server.Push(slot::SERVER_SLOT_USER_SITDOWN, sitDown);
  ASSERT_TRUE(AdvanceUntil([this] { return IsShown("PropLayer"); }, 10s));
  ASSERT_FALSE(game().IsReady());
  Games().Close();
  Advance(1s);
  EXPECT_EQ(game().State(), SlotState::Default);
  EXPECT_TRUE(slot::SlotConfig().betValueList.empty());
  ExpectNothingLeft();

  Join();
  Advance(1s);
  EXPECT_EQ(game().RoomId(), kRoomId);
  EXPECT_EQ(slot::SlotConfig().betValueList, Bets());
  EXPECT_EQ(game().operate().GetBetValue(), kBet);
  EXPECT_FALSE(IsShown(Place(1))) << "the closed room's sit-down came back";
  Leave();
  ExpectNothingLeft();
}

// After a reconnection the server sends the login success again. It is a sync: the room keeps the
// values of its entry and the chosen bet, the seats are rebuilt, a spin that waited is given up,
// and automatic spinning goes on.
TEST_F(SlotRoomTable, AReconnectionsLoginAnswerSyncsInPlace) {
  Join();
  game().operate().SetSpinView(SpinStatus::Auto);
  Spin();
  ASSERT_EQ(game().State(), SlotState::ReqData);
  ASSERT_EQ(Spins(), 1);
  Advance(10s);

  slot::LoginRoomSuccessRepMsg again = Room({Other(1), Me(), Other(2)});
  again.set_room_id(kRoomId + 1);
  again.set_prop_price(900);
  again.set_bet_level(4);
  again.clear_bet_info();
  again.add_bet_info(1);
  Hear(slot::SERVER_SLOT_LOGINROOM_SUCCESS, again);
  EXPECT_EQ(game().RoomId(), kRoomId);
  EXPECT_EQ(Config().propGold, 500);
  EXPECT_EQ(slot::SlotConfig().betValueList, Bets());
  EXPECT_EQ(game().operate().GetBetValue(), kBet);
  for (const int seat : {1, 2}) EXPECT_TRUE(IsShown(Place(seat))) << seat;
  for (const int seat : {0, 4}) EXPECT_FALSE(IsShown(Place(seat))) << seat;
  // The waiting spin was given up quietly, and the automatic one after it went out.
  EXPECT_TRUE(game().operate().IsAutoSpinState());
  EXPECT_FALSE(Sees(_txt("网络无响应，请重试")));
  EXPECT_EQ(Spins(), 2);
  EXPECT_EQ(game().State(), SlotState::ReqData);
  EXPECT_EQ(LastSpin().opera_money(), kBet);
  // The given-up spin's wait would have ended 30.5 s after it was sent; the new one's ends later.
  Advance(25s);
  EXPECT_FALSE(Sees(_txt("网络无响应，请重试"))) << "the given-up spin timed out after all";
  Advance(6s);
  EXPECT_TRUE(Sees(_txt("网络无响应，请重试")));
  Leave();
  ExpectNothingLeft();
}

// The sync is told by its command alone: a later login answer that names no game, or another one,
// still rebuilds the seats and leaves the room's values and its music as they were.
TEST_F(SlotRoomTable, ALaterLoginAnswerSyncsWhateverGameItNames) {
  const auto heard = HeardSounds::Listen();
  Join();
  const int musicStarts = heard->musicStarts;
  for (const int gameId : {0, GameId(GameType::Game4A)}) {
    SCOPED_TRACE(gameId);
    slot::LoginRoomSuccessRepMsg again = Room({Other(1), Me(), Other(2)});
    again.set_game_id(gameId);
    again.set_prop_price(900);
    Hear(slot::SERVER_SLOT_LOGINROOM_SUCCESS, again);
    EXPECT_EQ(Games().Type(), GameType::GameSlotMachines);
    EXPECT_EQ(Config().propGold, 500);
    EXPECT_EQ(heard->musicStarts, musicStarts) << "the music started again";
    for (const int seat : {1, 2}) EXPECT_TRUE(IsShown(Place(seat))) << seat;
    for (const int seat : {0, 4}) EXPECT_FALSE(IsShown(Place(seat))) << seat;
  }
  Leave();
  ExpectNothingLeft();
}

// A sync while the reels run leaves the show alone; it ends in the idle room as always.
TEST_F(SlotRoomTable, ASyncDuringTheShowLeavesItAlone) {
  Join();
  Spin();
  Answers(Answer(kBet, 100'000));
  Hear(slot::SERVER_SLOT_LOGINROOM_SUCCESS, UsualRoom());
  EXPECT_EQ(game().State(), SlotState::Running);
  Advance(2s);
  Hear(slot::SERVER_SLOT_LOGINROOM_SUCCESS, UsualRoom());
  EXPECT_EQ(game().State(), SlotState::Stopping);
  EXPECT_TRUE(AdvanceUntil([this] { return game().State() == SlotState::Idle; }, 5s));
  Leave();
  ExpectNothingLeft();
}

// Each step of a result's show keeps its time: 2 s of running reels, then the stop, the pulses,
// the lines, the five of a kind and the big win, then the rest before the next spin. A result with
// lines pulses its winning cells until the next result.
TEST_F(SlotRoomTable, AResultsShowKeepsItsTimes) {
  struct Case {
    const char* name;
    std::vector<int> grid;
    std::vector<std::pair<int, int>> lines;  // Line and hit count.
    std::optional<int64_t> win;
    double idle;
  };
  std::vector<int> withWild = PlainGrid();
  withWild[6] = 10;
  std::vector<int> fiveSevens = PlainGrid();
  for (const int cell : slot::LineCells(1)) fiveSevens[cell - 1] = 7;
  fiveSevens[slot::LineCells(1)[2] - 1] = 10;
  const Case cases[] = {
      // Running 2 s, stop 1 s, 0.5 s, rest 0.25 s.
      {"nothing", PlainGrid(), {}, std::nullopt, 3.75},
      {"a win of nothing", PlainGrid(), {}, 0, 3.75},
      // The wild's pulse 1.2 s more.
      {"a wild", withWild, {}, std::nullopt, 4.95},
      // Two lines of 0.3 s and 0.6 s after them; a rest of 1 s after lines. 2,000 is no big win.
      {"two lines", PlainGrid(), {{2, 3}, {7, 4}}, 2'000, 5.7},
      // The five of a kind 3 s, its wild 1.2 s, one line 0.9 s, and 50,000 at 5,000 a big win of
      // 10 s.
      {"five of a kind", fiveSevens, {{1, 5}}, 50'000, 19.6},
  };
  Join();
  int spins = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Spin();
    ASSERT_EQ(Spins(), ++spins);
    slot::SpinResultRspMsg answer = Answer(kBet, 200'000, c.grid);
    for (const auto& [line, count] : c.lines) AddLine(answer, line, count);
    if (c.win) answer.mutable_slot_info()->set_total_win(*c.win);
    const Timeline times = Show(answer);
    EXPECT_NEAR(times.stopping, 2, 0.05);
    EXPECT_NEAR(times.idle, c.idle, 0.05);
    EXPECT_EQ(Player().money, 200'000);
    Advance(5s);
    EXPECT_EQ(game().IsShowingResult(), !c.lines.empty()) << "the endless pulse";
  }
  Leave();
  ExpectNothingLeft();
}

// The room as the player sees it while the reels run, and once they have stopped on two lines.
TEST_F(SlotRoomTable, ShowsEachPhaseOfASpin) {
  Join();
  Spin();
  slot::SpinResultRspMsg answer = Answer(kBet, 120'000);
  AddLine(answer, 2, 3);
  AddLine(answer, 7, 5);
  answer.mutable_slot_info()->set_total_win(8'000);
  Answers(answer);
  Advance(1.5s);
  ASSERT_EQ(game().State(), SlotState::Running);
  Shot("SlotRoom-spinning");
  ASSERT_TRUE(AdvanceUntil([this] { return game().State() == SlotState::Stopping; }, 2s));
  Advance(2.6s);
  ASSERT_EQ(game().State(), SlotState::Stopping);
  Shot("SlotRoom-stopping-lines");
  ASSERT_TRUE(AdvanceUntil([this] { return game().State() == SlotState::Idle; }, 5s));
  Advance(0.5s);
  Shot("SlotRoom-idle-after-win");
  Leave();
  ExpectNothingLeft();
}

// A free-spin run: the spin that starts it sticks its coins and switches the button, the spins of
// the run go on without the wild's pulse, and the explicit 0 collects the coins and ends the run.
TEST_F(SlotRoomTable, AFreeSpinRunStartsGoesOnAndEnds) {
  // Three coins, the third in the last column: no hot roll.
  std::vector<int> coins = PlainGrid();
  for (const int cell : {1, 4, 13}) coins[cell - 1] = 11;
  std::vector<int> coinsAndWild = coins;
  coinsAndWild[6] = 10;
  Join();

  Spin();
  slot::SpinResultRspMsg start = Answer(kBet, 150'000, coins);
  AddLine(start, 3, 3);
  start.mutable_slot_info()->set_total_win(1'000);
  start.set_freespin_count(5);
  // The stop 3.5 s, one line 0.9 s, its cells pulsed once 1.5 s, the entry show 1.2 s, the button
  // 0.45 s, and the rest after lines 1 s.
  EXPECT_NEAR(Show(start).idle, 8.55, 0.05);
  EXPECT_TRUE(game().operate().IsFreeSpin());
  Advance(3s);
  EXPECT_FALSE(game().IsShowingResult()) << "no endless pulse during free spins";

  Spin(SpinType::Free);
  EXPECT_EQ(LastSpin().opera_type(), 2);
  EXPECT_EQ(LastSpin().opera_money(), 0);
  slot::SpinResultRspMsg more = Answer(0, 150'000, coinsAndWild);
  more.set_freespin_count(4);
  EXPECT_NEAR(Show(more).idle, 3.75, 0.05) << "a wild does not pulse in free spins";
  EXPECT_TRUE(game().operate().IsFreeSpin());

  Spin(SpinType::Free);
  slot::SpinResultRspMsg last = Answer(kBet, 162'000, coins);
  last.mutable_slot_info()->set_total_win(12'000);
  last.set_freespin_count(0);
  // The collection 1.3 s a coin; 12,000 at 5,000 is no big win.
  EXPECT_NEAR(Show(last).idle, 7.65, 0.05);
  EXPECT_FALSE(game().operate().IsFreeSpin());
  EXPECT_EQ(Player().money, 162'000);
  Leave();
  ExpectNothingLeft();
}

// Only the idle room sends a spin: taps while a request waits or a show runs send nothing. The
// balance may be all of the stake; above it the quick pay opens instead. A free spin costs nothing.
TEST_F(SlotRoomTable, OnlyTheIdleRoomSpinsAndOnlyWithTheStake) {
  const auto quickPays = Watch<QuickPayScreen>();
  Join();
  Player().money = kBet - 1;
  Spin();
  EXPECT_EQ(Spins(), 0);
  ASSERT_EQ(quickPays->size(), 1u);
  EXPECT_EQ(quickPays->back().scene, PaymentScene::Fastpay_SlotSpin);
  EXPECT_EQ(game().State(), SlotState::Idle);

  Player().money = kBet;
  Spin();
  EXPECT_EQ(Spins(), 1);
  EXPECT_EQ(LastSpin().opera_type(), 1);
  Spin();
  ExpectSentNothingMore(1);
  Answers(Answer(kBet, 0));
  Spin();
  ExpectSentNothingMore(1);
  Advance(2.2s);
  ASSERT_EQ(game().State(), SlotState::Stopping);
  Spin();
  ExpectSentNothingMore(1);
  ASSERT_TRUE(AdvanceUntil([this] { return game().State() == SlotState::Idle; }, 5s));
  Spin(SpinType::Free);
  EXPECT_EQ(Spins(), 2) << "a free spin is never refused for money";
  EXPECT_EQ(quickPays->size(), 1u);
  Leave();
  ExpectNothingLeft();
}

// An answer within half a second shows no busy overlay. Without one for 30.5 s the room tells the
// player, ends automatic spinning and takes the next tap; an answer that comes later still shows.
TEST_F(SlotRoomTable, ASpinWithoutAnAnswerTimesOutAndALateAnswerStillShows) {
  Join();
  Spin();
  Advance(0.3s);
  Answers(Answer(kBet, 100'000));
  Advance(1s);
  EXPECT_FALSE(IsShown("LoadingView"));
  ASSERT_TRUE(AdvanceUntil([this] { return game().State() == SlotState::Idle; }, 10s));

  game().operate().SetSpinView(SpinStatus::Auto);
  Spin();
  Advance(1s);
  EXPECT_TRUE(IsShown("LoadingView"));
  Advance(29.4s);
  EXPECT_EQ(game().State(), SlotState::ReqData);
  Advance(0.2s);
  EXPECT_EQ(game().State(), SlotState::Idle);
  EXPECT_TRUE(Sees(_txt("网络无响应，请重试")));
  EXPECT_FALSE(IsShown("LoadingView"));
  EXPECT_FALSE(game().operate().IsAutoSpinState());

  Answers(Answer(kBet, 95'000));
  EXPECT_EQ(game().State(), SlotState::Running);
  EXPECT_EQ(Player().money, 95'000);
  ASSERT_TRUE(AdvanceUntil([this] { return game().State() == SlotState::Idle; }, 10s));
  Spin();
  EXPECT_EQ(Spins(), 3);
  Leave();
  ExpectNothingLeft();
}

// The server refuses a spin by an error push: the room is idle again, automatic spinning ends, and
// for want of gold the quick pay opens. Other codes are the lobby's alone.
TEST_F(SlotRoomTable, ARefusedSpinReturnsToIdle) {
  const auto quickPays = Watch<QuickPayScreen>();
  Join();
  int spins = 0;
  for (const int code : {ERROR_BET_LESS_MONEY, ERROR_SPIN_ERROR}) {
    SCOPED_TRACE(code);
    game().operate().SetSpinView(SpinStatus::Auto);
    Spin();
    ASSERT_EQ(Spins(), ++spins);
    Hear(GameServerCmd::Error_Message_Push, Error(ERROR_PROP_LESS_MONEY));
    EXPECT_EQ(game().State(), SlotState::ReqData);
    Hear(GameServerCmd::Error_Message_Push, Error(code));
    EXPECT_EQ(game().State(), SlotState::Idle);
    EXPECT_FALSE(game().operate().IsAutoSpinState());
    Advance(2s);
    EXPECT_FALSE(IsShown("LoadingView"));
    Spin();
    EXPECT_EQ(Spins(), ++spins) << "the next tap spins";
    Answers(Answer(kBet, 100'000));
    ASSERT_TRUE(AdvanceUntil([this] { return game().State() == SlotState::Idle; }, 10s));
  }
  ASSERT_EQ(quickPays->size(), 1u);
  EXPECT_EQ(quickPays->back().scene, PaymentScene::Fastpay_SlotSpin);
  Advance(30s);
  EXPECT_FALSE(Sees(_txt("网络无响应，请重试")));
  Leave();
  ExpectNothingLeft();
}

// A grid that is not fifteen cells, or a line that no pay line or cell count allows, is not shown:
// the room takes the balance, closes the busy overlay and is idle again.
TEST_F(SlotRoomTable, AMalformedAnswerIsRefused) {
  struct Case {
    const char* name;
    int cells;
    int line;
    int count;
  };
  const Case cases[] = {
      {"fourteen cells", 14, 1, 3}, {"sixteen cells", 16, 1, 3},       {"line 0", 15, 0, 3},
      {"line 26", 15, 26, 3},       {"no cell of the line", 15, 1, 0}, {"six cells", 15, 1, 6},
  };
  Join();
  int64_t balance = 300'000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Spin();
    Advance(1s);
    ASSERT_TRUE(IsShown("LoadingView"));
    std::vector<int> grid = PlainGrid();
    grid.resize(c.cells, 3);
    slot::SpinResultRspMsg answer = Answer(kBet, --balance, grid);
    AddLine(answer, c.line, c.count);
    const std::size_t errors = this->errors().size();
    Answers(answer);
    EXPECT_EQ(this->errors().size(), errors + 1);
    EXPECT_EQ(game().State(), SlotState::Idle);
    EXPECT_FALSE(game().IsShowingResult());
    EXPECT_EQ(Player().money, balance);
    Frame();
    EXPECT_FALSE(IsShown("LoadingView"));
  }
  Leave();
  ExpectNothingLeft();
}

// Another seat's spin gives it its gold; a push for a seat that another player holds now changes
// nothing.
TEST_F(SlotRoomTable, AnotherSeatsSpinTakesItsGold) {
  Join();
  slot::SpinResultBroadcastMsg spin;
  spin.set_uid(UidAt(4));
  spin.set_seat_id(4);
  spin.set_user_money(7'500'000);
  Hear(slot::SERVER_SLOT_BROADCAST_SPIN, spin);
  EXPECT_EQ(Label(Place(4, "LbChips")), Figures("7,500,000"));
  spin.set_uid(UidAt(0));
  spin.set_user_money(1);
  Hear(slot::SERVER_SLOT_BROADCAST_SPIN, spin);
  EXPECT_EQ(Label(Place(4, "LbChips")), Figures("7,500,000"));
  Leave();
  ExpectNothingLeft();
}

// Players come and go and change between spins; a friend request flies from seat to seat, and the
// leave answer brings the gold and the experience.
TEST_F(SlotRoomTable, SeatPushesAndTheLeaveAnswer) {
  Join();
  slot::SomeSitDownPushMsg sitDown;
  *sitDown.mutable_user_info() = Other(1);
  Hear(slot::SERVER_SLOT_USER_SITDOWN, sitDown);
  EXPECT_TRUE(IsShown(Place(1)));
  HearStandUp(UidAt(0), 0);
  EXPECT_FALSE(IsShown(Place(0)));
  slot::ModifyUserInfoPushMsg changed;
  *changed.mutable_new_info() = Other(4);
  changed.mutable_new_info()->set_user_info(PlayerPublicInfo{.name = "Wulan"}.ToString());
  Hear(GameServerCmd::User_Info_Modify, changed);
  EXPECT_EQ(Label(Place(4, "PlayerName")), "Wulan");
  Hear(GameServerCmd::MsgSync_Push,
       Format(R"({"type": "AddFirend", "fromId": 1, "toId": %d, "fromUid": %d})", kOwnSeat,
              UidAt(1)));
  EXPECT_TRUE(IsShown("UserIcon"));

  game().OnLeaveClick();
  EXPECT_EQ(server.Count(GameServerCmd::Logout_Room_Req), 1);
  HearTheLeaveAnswer<LeaveRoomRepMsg>();
}

// The alert of either kick-out has the one button back to the lobby, and however it goes, by the
// button or the back key, the room closes. The gold of the push is the player's.
TEST_F(SlotRoomTable, AKickOutClosesTheRoomHoweverItsAlertGoes) {
  for (const int reason : {KICKOUT_SERVER_RETIRED, KICKOUT_TIMEOUT}) {
    for (const bool byBackKey : {false, true}) {
      SCOPED_TRACE(testing::Message() << reason << (byBackKey ? " back key" : " button"));
      Join();
      Spin();
      Answers(Answer(kBet, 100'000));
      const int logins = server.Count(GameServerCmd::Login_Room_Req);
      KickOut(reason, 1'234'000);
      EXPECT_EQ(Player().money, 1'234'000);
      EXPECT_TRUE(Sees(reason == KICKOUT_SERVER_RETIRED ? _txt("服务器升级完成\n请重新进入房间")
                                                        : _txt("主人是否累了，回大厅休息下吧？")));
      EXPECT_EQ(Label("AlertBox/BtnSubmit"), _txt("返回大厅"));
      if (byBackKey) {
        Back();
      } else {
        Tap("AlertBox/BtnSubmit");
      }
      Advance(1s);
      EXPECT_FALSE(Games().GetCurrentGame());
      EXPECT_EQ(server.Count(GameServerCmd::Login_Room_Req), logins)
          << "the room offers no way back";
      ExpectNothingLeft();
    }
  }
  // Once the room has closed, a kick-out brings its gold alone.
  KickOut(KICKOUT_TIMEOUT, 4'321'000);
  EXPECT_EQ(Player().money, 4'321'000);
  EXPECT_FALSE(IsShown("AlertBox"));
  ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
