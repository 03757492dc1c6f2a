// The card-compare table's life: the entry, the sync, what waits while the scene loads, a change of
// table, the throw's link, the game-over show, hosted play, the kick-out and the leave.
#include "Common/EventMessage.h"
#include "Common/Functions.h"
#include "Common/SoundName.h"
#include "Game4A/PokerControl.h"
#include "Game4A/PokerHand.h"
#include "Game4A/ScriptedGame4A.h"
#include "GameBase/TurnTable/SeatControl.h"
#include "Http/Data/GameConfig.h"
#include "Net/Proto/GlobalProtobuf.pb.h"
#include "Net/Proto/ProxyServer.pb.h"
#include "Support/HeardSounds.h"

namespace meja {
namespace {

class Game4ATable : public ScriptedGame4A {
 protected:
  // Every game-result event from now on, with its won flag.
  void ListenForResults() {
    results_.clear();
    listening_.Clear();
    Bus().Listen(listening_, EventMessage::Game_Result, [this](bool won, GameType type) {
      EXPECT_EQ(type, GameType::Game4A);
      results_.push_back(won);
    });
  }
  void TearDown() override {
    listening_.Clear();
    ScriptedGame4A::TearDown();
  }

  std::vector<bool> results_;
  Scope listening_;
};

TEST_F(Game4ATable, EntersSyncsAndLeaves) {
  Join();
  ExpectAtTheTable(kRoomId);
  EXPECT_EQ(game().phase(), Phase::None);
  EXPECT_EQ(Config().minMoney, kMinMoney);
  // The player at the bottom, the others on round the table in the server's order.
  EXPECT_EQ(Label("PlayerSeats/PlayerSeat_0/PlayerName"), Player().name);
  for (const int seat : {0, 1, 3}) EXPECT_TRUE(IsShown(Place(seat))) << seat;
  EXPECT_FALSE(IsShown(Place(4)));
  Shot("Game4A-entry");

  LeaveAndExpectClosed();
}

// The login success that started the entry comes back as the sync once the controls stand, and
// what arrived meanwhile follows it in order. A close during the load drops it all.
TEST_F(Game4ATable, PushesDuringTheLoadFollowTheSync) {
  AskForRoom(GameType::Game4A, kRoomId);
  server.Push(game4a::SERVER_MSG4A_LOGINROOM_SUCCESS, UsualRoom());
  StartsGame();
  Throws(0, {Card(2, 7)}, 2'000, 1);
  EXPECT_FALSE(game().IsReady());
  AdvanceUntil([this] { return game().IsReady(); });
  EXPECT_EQ(game().phase(), Phase::Start);
  EXPECT_EQ(MoneyLabel(0), Figures("+2,000"));
  EXPECT_EQ(MoneyLabel(1), Figures("-2,000"));
  Leave();
  ExpectNothingLeft();

  server.Push(game4a::SERVER_MSG4A_LOGINROOM_SUCCESS, UsualRoom());
  StartsGame();
  EndsGame();
  Games().Close();
  Advance(1s);
  EXPECT_EQ(game().phase(), Phase::None);
  EXPECT_FALSE(game().IsShowingResult());
  ExpectNothingLeft();
}

// A close while the scene's set-up still runs drops its steps that are left and what waited: the
// next entry is a whole one of its own.
TEST_F(Game4ATable, ACloseDuringTheSetUpDropsItsLastSteps) {
  AskForRoom(GameType::Game4A, kRoomId);
  game4a::LoginRoomSuccessRepMsg closed = UsualRoom();
  closed.mutable_room_config()->set_room_id(kRoomId + 5);
  server.Push(game4a::SERVER_MSG4A_LOGINROOM_SUCCESS, closed);
  StartsGame();
  ASSERT_TRUE(AdvanceUntil([this] { return IsShown("PropLayer"); }, 10s));
  ASSERT_FALSE(game().IsReady());
  Games().Close();
  Advance(1s);
  EXPECT_FALSE(game().IsReady());
  EXPECT_EQ(game().phase(), Phase::None);
  ExpectNothingLeft();

  Join();
  Advance(1s);
  EXPECT_EQ(game().config().room_id(), kRoomId);
  EXPECT_EQ(game().phase(), Phase::None) << "the closed table's start stayed behind";
  Leave();
  ExpectNothingLeft();
}

// The server lets the player go while the table still loads: it closes once and for all, with the
// money of the answer, and the set-up puts nothing over the closed table.
TEST_F(Game4ATable, ALeaveAnswerDuringTheLoadClosesTheTable) {
  AskForRoom(GameType::Game4A, kRoomId);
  server.Push(game4a::SERVER_MSG4A_LOGINROOM_SUCCESS, UsualRoom());
  StartsGame();
  LeaveRoomRepMsg reply;
  reply.set_money(777'000);
  server.Push(game4a::SERVER_MSG4A_REP_LEAVE_ROOM, reply);
  EndsGame();
  AdvanceUntil([] { return !Games().GetCurrentGame(); }, 5s);
  Advance(15s);
  EXPECT_FALSE(Games().GetCurrentGame());
  EXPECT_EQ(Player().money, 777'000);
  EXPECT_FALSE(game().IsShowingResult());
  ExpectNothingLeft();

  // The next visit is a whole one, and its own leave answer closes it once.
  Join();
  EXPECT_TRUE(game().IsReady());
  Leave();
  EXPECT_FALSE(Games().GetCurrentGame());
  ExpectNothingLeft();
}

// A throw that carries money shows the link: the thrower gains it and the seat that the throw
// names pays it. Without money, or without a payer, no money moves from anybody.
TEST_F(Game4ATable, AThrowMovesTheLinksMoney) {
  Join();
  StartsGame();
  Advance(6s);
  const int64_t before = Player().money;
  Throws(kOwnSeat, {Card(1, 2)}, 3'000, 0);
  EXPECT_EQ(MoneyLabel(kOwnSeat), Figures("+3,000"));
  EXPECT_EQ(MoneyLabel(0), Figures("-3,000"));
  EXPECT_EQ(Label(Place(kOwnSeat, "LbChips")), numberFormat(before + 3'000));
  Advance(0.7s);
  Shot("Game4A-link");
  Advance(5s);

  Throws(1, {Card(3, 9)});
  Throws(3, {Card(3, 10)}, 0, 1);
  EXPECT_EQ(MoneyLabel(1), "");
  EXPECT_EQ(MoneyLabel(3), "");
  Throws(3, {Card(4, 10)}, 1'000, -1);
  EXPECT_EQ(MoneyLabel(3), Figures("+1,000"));
  for (const int seat : {0, 1, kOwnSeat}) EXPECT_EQ(MoneyLabel(seat), "") << seat;
  Leave();
  ExpectNothingLeft();
}

// A card taken from the heap for no seat, or for a seat that nobody holds, lands on no hand, yet
// the heap is that card smaller.
TEST_F(Game4ATable, ACardForNoSeatStillLeavesTheHeap) {
  Join();
  StartsGame();
  Advance(6s);
  const int emptySeat = 4;
  const int place = game().seats().GetPlayerSeat(emptySeat)->index();
  Draws(-1, 0, 31);
  EXPECT_EQ(Label("PokerLayer/PokerHeap/LbLast"), "31");
  Draws(emptySeat, 0, 30);
  EXPECT_EQ(Label("PokerLayer/PokerHeap/LbLast"), "30");
  Advance(1s);
  EXPECT_EQ(game().poker().GetHandPoker(place).CardCount(), 0);
  Leave();
  ExpectNothingLeft();
}

// The show of a game's end keeps its times from the message: with a comparison the money results
// come at 5.5 s and the clearing at the show time less 0.5 s; without one, a second earlier. Only
// a player who took part hears the result event and gets the settlement box, and its two seconds.
TEST_F(Game4ATable, TheGameOverShowKeepsItsTimes) {
  struct Case {
    int caller;
    bool takesPart;
    double results;  // When the seats show their money.
    double clearing;
  };
  Join();
  auto heard = HeardSounds::Listen();
  for (const Case& test : {Case{0, true, 5.5, 13.5}, Case{-1, true, 4.5, 12.5},
                           Case{0, false, 5.5, 11.5}, Case{-1, false, 4.5, 10.5}}) {
    SCOPED_TRACE(testing::Message()
                 << "caller " << test.caller << (test.takesPart ? "" : ", watching"));
    std::vector<int> seats = UsualSeats();
    if (!test.takesPart) std::erase(seats, kOwnSeat);
    // Between games the player waits, seated.
    Hear(game4a::SERVER_MSG4A_LOGINROOM_SUCCESS, UsualRoom());
    StartsGame(Start(0, OwnHand(), seats));
    Advance(6s);
    ListenForResults();
    heard->effects.clear();
    EndsGame(Result(test.caller, 14, seats, -kAnte));
    EXPECT_EQ(game().phase(), Phase::Result);
    EXPECT_EQ(results_, test.takesPart ? std::vector<bool>{false} : std::vector<bool>{});
    const double results = SecondsUntil([this] { return !MoneyLabel(0).empty(); });
    EXPECT_NEAR(results, test.results, 0.05);
    EXPECT_EQ(MoneyLabel(0), "+" + numberFormat(test.takesPart ? 3 * kAnte : 2 * kAnte));
    EXPECT_EQ(std::ranges::count(heard->effects, SoundName::RstMoney4K), 1);
    double box = SecondsUntil([this] { return game().account().GetIsHideView(); }, 2.5);
    if (test.takesPart) {
      EXPECT_NEAR(results + box, test.results + 2, 0.05);
      if (test.caller == 0) {
        Advance(1s);
        box += 1;
        Shot("Game4A-result");
      }
    } else {
      EXPECT_FALSE(game().account().GetIsHideView());
    }
    const double clearing =
        results + box + SecondsUntil([this] { return !game().IsShowingResult(); });
    EXPECT_NEAR(clearing, test.clearing, 0.05);
    EXPECT_FALSE(game().account().GetIsHideView());
    EXPECT_EQ(game().phase(), Phase::Result);
  }
  Leave();
  listening_.Clear();
  ExpectNothingLeft();
}

// A game that ends even is a won one for the result event, while the player's record counts it
// as lost.
TEST_F(Game4ATable, AnEvenGameIsWonForTheEventAndLostForTheRecord) {
  Join();
  const GameStat before =
      GetGameData(Player().gameInfo, GameType::Game4A).value_or(GameStat{GameType::Game4A});
  StartsGame();
  Advance(6s);
  ListenForResults();
  EndsGame(Result(0, 12, UsualSeats(), 0));
  EXPECT_EQ(results_, std::vector<bool>{true});
  const GameStat after = GetGameData(Player().gameInfo, GameType::Game4A).value_or(GameStat{});
  EXPECT_EQ(after.won_times, before.won_times);
  EXPECT_EQ(after.lost_times, before.lost_times + 1);
  Leave();
  listening_.Clear();
  ExpectNothingLeft();
}

// The game over comes while the cards are still being dealt: the deal stops, and the show and its
// clearing run as they would.
TEST_F(Game4ATable, AGameOverInTheMiddleOfTheDeal) {
  Join();
  StartsGame();
  Advance(1s);
  const std::string dealt = Label("PokerLayer/PokerHeap/LbLast");
  EXPECT_LT(std::stoi(dealt), 52);
  EndsGame(Result(0, 12));
  EXPECT_EQ(game().phase(), Phase::Result);
  EXPECT_TRUE(game().IsShowingResult());
  Advance(3s);
  EXPECT_EQ(Label("PokerLayer/PokerHeap/LbLast"), dealt) << "the deal stopped";
  Advance(3s);
  Shot("Game4A-over-during-the-deal");
  Advance(6s);
  EXPECT_FALSE(game().IsShowingResult());
  EXPECT_FALSE(game().account().GetIsHideView());
  // The next game starts on a clear table.
  StartsGame();
  EXPECT_EQ(game().phase(), Phase::Start);
  Leave();
  ExpectNothingLeft();
}

// A new game, or a sync, stops the show of the last one: its money results never come.
TEST_F(Game4ATable, ANewGameOrASyncEndsTheShow) {
  Join();
  for (const bool bySync : {false, true}) {
    SCOPED_TRACE(bySync ? "sync" : "start");
    StartsGame();
    Advance(6s);
    EndsGame(Result(0, 12));
    Advance(3s);
    bySync ? Hear(game4a::SERVER_MSG4A_LOGINROOM_SUCCESS, UsualRoom()) : StartsGame();
    EXPECT_FALSE(game().IsShowingResult());
    EXPECT_EQ(game().phase(), bySync ? Phase::Result : Phase::Start);
    Advance(10s);
    EXPECT_EQ(MoneyLabel(0), "");
  }
  Leave();
  ExpectNothingLeft();
}

// The next game cuts the show short, but a settlement box that is already open waits for the
// player.
TEST_F(Game4ATable, ANewGameLeavesAnOpenSettlementBoxOpen) {
  Join();
  StartsGame();
  Advance(6s);
  EndsGame(Result(0, 20));
  Advance(8s);
  ASSERT_TRUE(game().account().GetIsHideView());
  StartsGame();
  Advance(15s);
  EXPECT_TRUE(game().account().GetIsHideView());
  Tap("BtnGoon");
  EXPECT_FALSE(game().account().GetIsHideView());
  Advance(1s);
  Leave();
  ExpectNothingLeft();
}

// A sync with the player's turn under way, closed and entered again within the second: nothing of
// the first visit reaches the second.
TEST_F(Game4ATable, ACloseAndReentrySoonAfterASync) {
  game4a::LoginRoomSuccessRepMsg room =
      Room({Other(0, 5), Other(1, 5), Me(kOwnSeat, OwnHand()), Other(3, 5)},
           game4a::TABLE_STATE_DEALCARDS);
  *room.mutable_opera_info() = Turn(kOwnSeat, {2, 3}, {Card(2, 9)});
  Join(room);
  Advance(0.4s);
  Games().Close();
  ExpectNothingLeft();

  Join();
  Advance(2s);
  EXPECT_EQ(game().phase(), Phase::None);
  Leave();
  ExpectNothingLeft();
}

TEST_F(Game4ATable, AChangeOfTableSyncsInPlace) {
  Join();
  StartsGame();
  AskForAnotherTable();

  game4a::LoginRoomSuccessRepMsg next = UsualRoom();
  next.mutable_room_config()->set_room_id(kRoomId + 1);
  next.mutable_room_info()->set_login_type(LOGIN_TYPE_CHANGE_ROOM);
  Hear(game4a::SERVER_MSG4A_LOGINROOM_SUCCESS, next);
  EXPECT_TRUE(game().IsReady());
  EXPECT_EQ(game().phase(), Phase::Start);  // The sync changes no phase.
  EXPECT_EQ(game().config().room_id(), kRoomId + 1);
  EXPECT_TRUE(Sees(_txt("换桌成功!")));
  Advance(0.5s);
  Shot("Game4A-changed-table");
  Advance(2.5s);
  EXPECT_FALSE(Sees(_txt("换桌成功!")));
  Leave();
  ExpectNothingLeft();
}

// Hosted play follows the server's flag for the player alone; a sync switches it off.
TEST_F(Game4ATable, HostedPlayFollowsTheOwnFlag) {
  Join();
  StartsGame();
  Managed(1, UidAt(0));
  EXPECT_FALSE(IsShown("Hosting"));
  Managed(1);
  EXPECT_TRUE(IsShown("Hosting"));
  Managed(3);
  EXPECT_TRUE(IsShown("Hosting"));
  Managed(2);
  EXPECT_FALSE(IsShown("Hosting"));
  Managed(1);
  Hear(game4a::SERVER_MSG4A_LOGINROOM_SUCCESS, UsualRoom());
  EXPECT_FALSE(IsShown("Hosting"));
  Leave();
  ExpectNothingLeft();
}

// Each kind of kick-out offers its own box; staying asks for a room of the game again, and the
// table that still stands is synced.
TEST_F(Game4ATable, AKickOutOffersTheBoxOfItsReason) {
  for (const int reason : {KICKOUT_SERVER_RETIRED, KICKOUT_TIMEOUT}) {
    SCOPED_TRACE(reason);
    const bool isUpgrade = reason == KICKOUT_SERVER_RETIRED;
    for (const bool staying : {true, false}) {
      Join();
      StartsGame();
      Advance(2s);
      EndsGame();
      TickoutRoomPushMsg kick;
      kick.set_reson(reason);
      kick.set_user_money(1'234'000);
      Hear(GameServerCmd::Kickout_Room_Push, kick);
      EXPECT_EQ(Player().money, 1'234'000);
      const auto room = AnswerKickout(GameType::Game4A, isUpgrade ? "重新进入" : "再玩会儿",
                                      isUpgrade ? "取消" : "返回大厅", staying);
      if (staying) {
        EXPECT_EQ(room, 0);
        Hear(game4a::SERVER_MSG4A_LOGINROOM_SUCCESS, UsualRoom());
        EXPECT_TRUE(game().IsReady());
        EXPECT_FALSE(game().IsShowingResult());
        Leave();
      }
      Advance(15s);
      EXPECT_FALSE(Games().GetCurrentGame());
      ExpectNothingLeft();
    }
  }
}

}  // namespace
}  // namespace meja
