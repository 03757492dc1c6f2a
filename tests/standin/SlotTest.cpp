// The stand-in's slot rooms, played over their commands with no client, and the jackpot offers'
// two HTTP methods.
#include <gtest/gtest.h>

#include <set>

#include "GameSlotMachines/PayLines.h"
#include "Net/BroadcastType.h"
#include "Net/Proto/RoomServerSlot.pb.h"
#include "StandInPeer.h"
#include "standin/Store/Orders.h"
#include "standin/Tables/SlotRoom.h"

namespace meja::standin {
namespace {

using namespace slot;

constexpr int W = slotSymbol::kWild;
constexpr int C = slotSymbol::kCoin;

// Columns 1 and 2 share no symbol, so that no line wins.
std::vector<int> DeadGrid() { return {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4, 5, 6}; }

// Symbols go in column by column, three to a column, so index 0 is the top of column 1 and index 3
// the top of column 2. The other fields of a cell keep their defaults.
std::vector<SlotCell> Cells(const std::vector<int>& symbols) {
  std::vector<SlotCell> cells;
  for (const int symbol : symbols) cells.push_back({.symbol = symbol});
  return cells;
}

TEST(StandInSlotReels, PaysTheLinesThatWinFromColumnOneWithWildsStandingIn) {
  // Cells column by column: the top row 9 9 W 9 9; the rows below break every other line.
  const std::vector<int> topRow = {9, 1, 5, 9, 2, 4, W, 3, 3, 9, 4, 2, 9, 5, 1};
  const struct {
    const char* what;
    std::vector<int> cells;
    std::vector<std::pair<int, int>> lines;  // Line and hits.
  } kCases[] = {
      {"a top row with a wild in it", topRow, {{2, 5}}},
      {"no two alike in columns 1 and 2", DeadGrid(), {}},
      // Rows 1 and 2: 7 7 7 then other symbols; a coin ends the middle row at 3.
      {"three and four alike",
       {7, 7, 1, 7, 7, 2, 7, 7, 3, 7, C, 4, 5, 6, 8},
       {{1, 3}, {2, 4}, {6, 4}, {8, 3}, {11, 3}, {12, 3}, {14, 3}, {16, 3}}},
      {"wilds alone", {W, C, C, W, C, C, W, C, C, C, C, C, 1, 2, 3}, {{2, 3}}},
      {"a coin stands for nothing", {C, 1, 2, C, 3, 4, C, 5, 6, 7, 8, 9, 1, 2, 3}, {}},
  };
  for (const auto& [what, symbols, expected] : kCases) {
    std::vector<std::pair<int, int>> won;
    for (const SlotLine& line : WinningLines(Cells(symbols), 25'000)) {
      won.emplace_back(line.line, line.hits);
      // The bet is spread over 25 lines, so 25,000 stakes 1,000 on each, and LinePays is a
      // multiple of that line stake, not of the whole bet.
      EXPECT_EQ(line.win, LinePays(line.symbol, line.hits) * 1'000) << what;
    }
    EXPECT_EQ(won, expected) << what;
  }
  // Three cells are not a full grid of fifteen: the answer is no lines, even with three nines in
  // them.
  EXPECT_TRUE(WinningLines(Cells({9, 9, 9}), 25'000).empty());
  EXPECT_EQ(LinePays(9, 5), 1000);
  // Two hits pay nothing; the shortest win is three.
  EXPECT_EQ(LinePays(1, 2), 0);
  EXPECT_GT(LinePays(9, 3), LinePays(1, 3));
  EXPECT_GT(LinePays(1, 5), LinePays(1, 4));
}

// Fixture for the room tests: one seasoned player on a fixed seat with two idle bots, so that gold
// and broadcasts change only through what a test sends, scripts or switches on.
class StandInSlot : public StandInRoomTest<SlotRoom> {
 protected:
  StandInSlot() {
    // The seasoned player, past his first purchase.
    server.accounts().MakeSeasoned(player);
    // The script member is declared further down, but its initializer runs before this body, so it
    // can be used here. Bot activity is off by default, and tests that need it turn it on
    // themselves.
    script.chatter = false;
    script.botsSpin = false;
    script.botsComeAndGo = false;
    script.playerSeat = 3;
    script.bots = 2;
  }

  // Type 1 is a spin for a bet and type 2 a free spin, which is sent with a stake of 0. The
  // refusal test shows that other types are turned down.
  void SpinFor(int64_t stake, int type = 1) {
    UserSpinReqMsg ask;
    ask.set_opera_money(stake);
    ask.set_opera_type(type);
    Ask(CLIENT_SLOT_REQ_SPIN, ask);
  }
  // Reads the latest spin answer. A refused spin sends none, so tests of refusals look at
  // LastError or the count of answers instead.
  SpinResultRspMsg Spun() { return Last<SpinResultRspMsg>(SERVER_SLOT_RSP_SPIN); }

  // Everyone's gold, the room's and the monster pool's.
  int64_t Total() {
    // Bets, wins and the pool's seed only move gold between these balances, so a test takes the
    // sum once after entering and expects the same sum at the end. Gold created or lost by a
    // payout would show here.
    int64_t gold = room()->house().balance() + room()->pool().balance();
    for (const Account& account : server.accounts().all()) gold += account.gold.balance();
    return gold;
  }

  Reply Call(const std::string& method, Json params) {
    // The player's id and token travel beside the method's own parameters, so the request is made
    // in his name.
    return server.Call(Json{{"method", method},
                            {"mid", player.id},
                            {"token", player.token},
                            {"param", std::move(params)}},
                       std::nullopt);
  }

  // A hit line wins on its first cells of one plain symbol, wilds standing in, and the next cell
  // of the line ends it.
  static void ExpectLinesAgree(const SlotInfo& info) {
    // An ASSERT in this helper returns from the helper alone; the calling test goes on. The size
    // and range checks come first because the indexing below relies on them.
    ASSERT_EQ(info.poker_data_size(), kCells);
    for (const LineData& hit : info.hit_line()) {
      ASSERT_TRUE(hit.line_number() >= 1 && hit.line_number() <= kLines);
      ASSERT_TRUE(hit.hit_count() >= 3 && hit.hit_count() <= kColumns);
      // The path holds cell numbers counted from 1, while poker_data counts from 0, hence the
      // subtraction at each lookup.
      const auto path = LineCells(hit.line_number());
      std::set<int> plain;
      for (int i = 0; i < hit.hit_count(); ++i) {
        const int symbol = info.poker_data(path[i] - 1).poker_type();
        EXPECT_LE(symbol, W) << "line " << hit.line_number();
        // Wilds are left out of the set, so 9 9 W gives {9} and W W W gives an empty set; both
        // pass the limit of one symbol.
        if (symbol != W) plain.insert(symbol);
      }
      EXPECT_LE(plain.size(), 1u) << "line " << hit.line_number();
      // A full line has no next cell to read, and a line of wilds alone has no plain symbol to
      // compare it with, so both stop here before the path or the empty set is misread.
      if (hit.hit_count() == kColumns || plain.empty()) continue;
      const int next = info.poker_data(path[hit.hit_count()] - 1).poker_type();
      // Were the next cell a wild or the same symbol, the line would have been counted one hit too
      // short.
      EXPECT_TRUE(next != W && next != *plain.begin()) << "line " << hit.line_number();
    }
  }

  // Both are references into the server's own state, so what a test sets here is what the room
  // reads, and what the room records can be checked at once.
  SlotScript& script = server.State<SlotScript>();
  SlotStanding& standing = server.State<SlotStanding>();
};

TEST_F(StandInSlot, SeatsThePlayerBesideBotsWhoComeAndGoAndLetsHimLeaveWithHisGold) {
  player.gold.Set(30'000'000);
  Enter(GameType::GameSlotMachines);
  const auto sync = Last<LoginRoomSuccessRepMsg>(SERVER_SLOT_LOGINROOM_SUCCESS);
  EXPECT_EQ(sync.room_id(), room()->id());
  EXPECT_EQ(sync.game_id(), 22);
  EXPECT_EQ(sync.max_seatcnt(), 5);
  EXPECT_EQ(sync.prop_price(), kSlotPropPrice);
  EXPECT_EQ(sync.min_prop_money(), kSlotPropPrice);
  EXPECT_EQ(sync.monster_pot(), kSlotMonsterSeed);
  EXPECT_EQ(std::vector<int64_t>(sync.bet_info().begin(), sync.bet_info().end()),
            std::vector<int64_t>(kSlotBets.begin(), kSlotBets.end()));
  // The largest step within a hundredth of his gold: 200,000.
  EXPECT_EQ(sync.bet_level(), 5);
  EXPECT_EQ(sync.mini_mutiple(), kSlotMiniMultiple);
  EXPECT_EQ(sync.mega_mutiple(), kSlotMegaMultiple);
  EXPECT_EQ(sync.monster_muti(), kSlotMonsterMultiple);
  EXPECT_TRUE(sync.has_mini_extra() && sync.has_mega_extra());
  // Outside a free spin run the count is absent, not 0, since 0 has a meaning of its own: the last
  // free spin of a run.
  EXPECT_FALSE(sync.has_freespin_count());
  // The player and the two bots of the script.
  ASSERT_EQ(sync.user_info_size(), 3);
  for (const UserInfo& seated : sync.user_info()) {
    const Account& who = *room()->seats().at(seated.seat_id());
    EXPECT_EQ(seated.uid(), who.id);
    EXPECT_EQ(seated.user_money(), who.gold.balance());
    EXPECT_EQ(seated.user_info(), who.PublicInfo());
    EXPECT_TRUE(seated.has_exp_info());
  }
  EXPECT_EQ(mySeat(), 3);
  // Levels count from 1. With no gold the lowest step is still recommended, and with ten billion
  // the level stops at the last step.
  EXPECT_EQ(SlotRoom::RecommendedBetLevel(0), 1);
  EXPECT_EQ(SlotRoom::RecommendedBetLevel(10'000'000'000), std::ssize(kSlotBets));

  // Bots take free seats and leave them, one at least staying.
  script.botsComeAndGo = true;
  // Sitting and leaving are left to chance in either order, so the room runs until one of each has
  // been pushed.
  RunUntil([&] {
    return Heard(SERVER_SLOT_USER_SITDOWN) > 0 && Heard(GameServerCmd::Player_StandUp_Push) > 0;
  });
  const auto sat = Last<SomeSitDownPushMsg>(SERVER_SLOT_USER_SITDOWN).user_info();
  // Seat ids run from 0 to 4, one less than the seat count of 5.
  EXPECT_TRUE(sat.seat_id() >= 0 && sat.seat_id() < 5);
  EXPECT_NE(sat.uid(), player.id);
  const auto stood = Last<SomeStandUpPushMsg>(GameServerCmd::Player_StandUp_Push);
  EXPECT_NE(stood.uid(), player.id);
  EXPECT_EQ(mySeat(), 3);
  // An empty seat is a null pointer, so the pointer is tested before the bot flag is read.
  EXPECT_GE(std::ranges::count_if(room()->seats(), [](Account* who) { return who && who->isBot; }),
            1);

  // Coming back is a table sync, on his own seat.
  const int roomId = room()->id();
  Enter(GameType::GameSlotMachines, roomId);
  // The count of two shows that a second sync was sent, so the check that follows does not read
  // the first one again.
  EXPECT_EQ(Heard(SERVER_SLOT_LOGINROOM_SUCCESS), 2u);
  EXPECT_EQ(Last<LoginRoomSuccessRepMsg>(SERVER_SLOT_LOGINROOM_SUCCESS).login_type(),
            LOGIN_TYPE_CONNECT_BACK);
  EXPECT_EQ(mySeat(), 3);

  Ask(GameServerCmd::Logout_Room_Req);
  EXPECT_EQ(Last<LeaveRoomRepMsg>(GameServerCmd::Logout_Room_Res).money(), 30'000'000);
  EXPECT_EQ(room(), nullptr);
}

// The top row wins five nines, a wild among them, on line 2: a thousand stakes of a line.
TEST_F(StandInSlot, ASpinPaysItsLinesThroughTheLedgerAndFeedsTheMonsterPool) {
  player.gold.Set(1'000'000);
  Enter(GameType::GameSlotMachines);
  const int64_t total = Total();
  // Spins take these grids in order, one each. The loop further down runs after both are used up,
  // so its grids are drawn.
  script.cells = {{9, 1, 5, 9, 2, 4, W, 3, 3, 9, 4, 2, 9, 5, 1}, DeadGrid()};

  // A bet of 10,000 puts 400 on each of the 25 lines. Five nines pay 1000 times that, 400,000, so
  // the balance goes 1,000,000 - 10,000 + 400,000 = 1,390,000.
  SpinFor(10'000);
  auto spun = Spun();
  ExpectLinesAgree(spun.slot_info());
  ASSERT_EQ(spun.slot_info().hit_line_size(), 1);
  EXPECT_EQ(spun.slot_info().hit_line(0).line_number(), 2);
  EXPECT_EQ(spun.slot_info().hit_line(0).hit_count(), 5);
  EXPECT_EQ(spun.slot_info().bet_money(), 10'000);
  EXPECT_EQ(spun.slot_info().total_win(), 400'000);
  EXPECT_FALSE(spun.slot_info().has_monster_win());
  EXPECT_FALSE(spun.has_freespin_count());
  EXPECT_EQ(spun.user_money(), 1'390'000);
  EXPECT_EQ(player.gold.balance(), 1'390'000);
  // A hundredth of each bet goes to the pool: 100 from this one and 200 from the 20,000 that
  // follows, 300 together.
  EXPECT_EQ(spun.monster_pot(), kSlotMonsterSeed + 100);
  EXPECT_EQ(spun.exp_info().all_exp(), player.exp);
  const auto& entries = player.gold.entries();
  ASSERT_GE(entries.size(), 2u);
  // The bet and the win are separate ledger entries, the bet first, and are not netted into a
  // single +390,000.
  EXPECT_EQ(entries[entries.size() - 2].amount, -10'000);
  EXPECT_EQ(entries.back().amount, 400'000);

  SpinFor(20'000);
  spun = Spun();
  EXPECT_EQ(spun.slot_info().hit_line_size(), 0);
  EXPECT_FALSE(spun.slot_info().has_total_win());
  EXPECT_EQ(spun.user_money(), 1'370'000);
  EXPECT_EQ(spun.monster_pot(), kSlotMonsterSeed + 300);

  // Drawn spins agree with the pay lines too.
  for (int i = 0; i < 40; ++i) {
    // Forty bets cost at most 400,000 of the 1,370,000 left, so none is refused for lack of gold.
    // Should coins start a free run, these bet requests simply play its spins.
    SpinFor(10'000);
    ExpectLinesAgree(Spun().slot_info());
  }
  EXPECT_EQ(Total(), total);
}

TEST_F(StandInSlot, RefusesABetAboveTheGoldABetThatIsNoStepAndAFreeSpinOutsideARun) {
  // With 20,000 in hand, 50,000 is a proper step that he cannot afford and gets the money error.
  // The other rows fail on the stake or the type and get the general spin error.
  player.gold.Set(20'000);
  Enter(GameType::GameSlotMachines);
  const struct {
    int64_t stake;
    int type;
    int error;
  } kRefusals[] = {
      {50'000, 1, ERROR_BET_LESS_MONEY}, {12'345, 1, ERROR_SPIN_ERROR},
      {0, 1, ERROR_SPIN_ERROR},          {-10'000, 1, ERROR_SPIN_ERROR},
      {0, 2, ERROR_SPIN_ERROR},          {10'000, 3, ERROR_SPIN_ERROR},
  };
  for (const auto& [stake, type, error] : kRefusals) {
    SpinFor(stake, type);
    EXPECT_EQ(LastError(), error) << stake << " type " << type;
  }
  // A refusal sends no spin answer and takes no gold.
  EXPECT_EQ(Heard(SERVER_SLOT_RSP_SPIN), 0u);
  EXPECT_EQ(player.gold.balance(), 20'000);
  // A balance equal to the bet spins.
  script.cells = {DeadGrid()};
  SpinFor(20'000);
  EXPECT_EQ(Spun().user_money(), 0);
}

// Three coins start five free spins; the coins stick, a new one joins them, and the last spin, an
// explicit 0, collects them all.
TEST_F(StandInSlot, AFreeSpinRunKeepsItsCoinsAndEndsWithAnExplicitZeroThatCollectsThem) {
  player.gold.Set(1'000'000);
  Enter(GameType::GameSlotMachines);
  const int64_t total = Total();
  // The coins lie at indexes 0, 4 and 8, which are cells 1, 5 and 9. Columns 1 and 2 share no
  // plain symbol, so no line win mixes into the amounts.
  script.cells = {{C, 2, 3, 4, C, 6, 7, 8, C, 1, 2, 3, 4, 5, 6}};
  // Entry 0 starts the run, so entries 1 to 5 are its free spins. These grids have no coins at
  // cells 1, 5 and 9; coins seen there later were kept by the room.
  for (int i = 0; i < 5; ++i) script.cells.push_back(DeadGrid());
  script.cells[3][12] = C;  // The third free spin brings a coin to cell 13.

  SpinFor(10'000);
  const auto started = Spun();
  EXPECT_EQ(started.freespin_count(), 5);
  EXPECT_FALSE(started.slot_info().has_total_win());
  EXPECT_EQ(started.user_money(), 990'000);
  std::map<int, int64_t> coins;
  for (const int index : {1, 5, 9}) {
    // Coin values are drawn, so they are noted now to be compared on each later spin and summed at
    // the end. Each is worth at least the bet.
    coins[index] = started.slot_info().poker_data(index - 1).value();
    EXPECT_GE(coins[index], 10'000);
  }

  // A sync in the middle tells what is left.
  SpinFor(0, 2);
  EXPECT_EQ(Spun().freespin_count(), 4);
  Enter(GameType::GameSlotMachines, room()->id());
  EXPECT_EQ(Last<LoginRoomSuccessRepMsg>(SERVER_SLOT_LOGINROOM_SUCCESS).freespin_count(), 4);

  // One free spin is already played, so these are the second to the fifth. The third, with 2 left,
  // is the one asked for as a bet of 10,000.
  for (const int left : {3, 2, 1, 0}) {
    // A bet spin while free spins are left plays the next of them and takes no bet.
    SpinFor(left == 2 ? 10'000 : 0, left == 2 ? 1 : 2);
    const auto spun = Spun();
    // A missing count would also read as 0, so its presence is checked before its value.
    ASSERT_TRUE(spun.has_freespin_count());
    EXPECT_EQ(spun.freespin_count(), left);
    EXPECT_EQ(spun.slot_info().bet_money(), 0);
    for (const auto& [index, value] : coins) {
      EXPECT_EQ(spun.slot_info().poker_data(index - 1).poker_type(), C) << index;
      EXPECT_EQ(spun.slot_info().poker_data(index - 1).value(), value) << index;
    }
    // Noted after the loop above, so the new coin at cell 13 is first compared on the next spin,
    // and on the last one too.
    if (left == 2) coins[13] = spun.slot_info().poker_data(12).value();
    // Until the last spin the coins pay nothing, and the balance stays at 990,000, the bet having
    // been taken once at the start.
    if (left > 0) {
      EXPECT_FALSE(spun.slot_info().has_total_win());
      EXPECT_EQ(spun.user_money(), 990'000);
    }
  }
  int64_t collected = 0;
  for (const auto& [index, value] : coins) collected += value;
  const auto last = Spun();
  EXPECT_EQ(coins.size(), 4u);
  EXPECT_EQ(last.slot_info().total_win(), collected);
  EXPECT_EQ(last.user_money(), 990'000 + collected);

  // The run is over: a free spin is refused, a bet spin is an ordinary one again.
  SpinFor(0, 2);
  EXPECT_EQ(LastError(), ERROR_SPIN_ERROR);
  script.cells = {DeadGrid()};
  SpinFor(10'000);
  EXPECT_FALSE(Spun().has_freespin_count());
  EXPECT_EQ(Total(), total);
}

TEST_F(StandInSlot, AMonsterWinPaysThePoolAndItsMultipleAndSeedsThePoolAgain) {
  player.gold.Set(10'000'000);
  Enter(GameType::GameSlotMachines);
  const int64_t total = Total();
  script.cells = {DeadGrid(), DeadGrid()};
  // One entry for each spin, in step with the grids: the first does not win the pool, the second
  // does.
  script.monster = {false, true};
  SpinFor(1'000'000);
  EXPECT_FALSE(Spun().slot_info().has_monster_win());
  // The winning bet's own hundredth, 10,000 of 1,000,000, joins the pool before it is paid out, so
  // it belongs to the expected win.
  const int64_t pot = Spun().monster_pot() + 10'000;
  SpinFor(1'000'000);
  const auto won = Spun();
  EXPECT_EQ(won.slot_info().monster_win(), pot + kSlotMonsterMultiple * 1'000'000);
  EXPECT_EQ(won.slot_info().total_win(), won.slot_info().monster_win());
  EXPECT_EQ(won.monster_pot(), kSlotMonsterSeed);
  // Two bets of 1,000,000 leave 8,000,000 before the win.
  EXPECT_EQ(won.user_money(), 8'000'000 + won.slot_info().monster_win());
  // Below a million the pool is never won.
  script.monster = {true};
  SpinFor(500'000);
  EXPECT_FALSE(Spun().slot_info().has_monster_win());
  // The pool counts in the total, so its fresh seed has to come out of another counted balance for
  // the sum to hold.
  EXPECT_EQ(Total(), total);
}

// Another player in the room sees each spin of the player on his seat: the money after it, and
// the monster jackpot that it won.
TEST_F(StandInSlot, TheOthersInTheRoomSeeThePlayersSpinsOnHisSeat) {
  player.gold.Set(10'000'000);
  Enter(GameType::GameSlotMachines);
  Account& other = server.accounts().LogInSocial("second", "Ayu", 0);
  StandInPeer second(server, other);
  second.Enter(GameType::GameSlotMachines, room()->id());
  // He must hold a seat in the same room for the broadcasts below to mean anything.
  ASSERT_NE(room()->SeatOf(other), kNotSeated);
  script.cells = {DeadGrid(), DeadGrid()};
  script.monster = {false, true};
  for (const bool wins : {false, true}) {
    SCOPED_TRACE(wins);
    SpinFor(1'000'000);
    const auto seen = second.Last<SpinResultBroadcastMsg>(SERVER_SLOT_BROADCAST_SPIN);
    EXPECT_EQ(seen.uid(), player.id);
    EXPECT_EQ(seen.seat_id(), mySeat());
    EXPECT_EQ(seen.user_money(), Spun().user_money());
    EXPECT_EQ(seen.exp_info().all_exp(), player.exp);
    EXPECT_EQ(seen.has_monster_pot_win(), wins);
    // On the spin that does not win, both fields are absent and read as 0, so the comparison holds
    // for both rounds.
    EXPECT_EQ(seen.monster_pot_win(), Spun().slot_info().monster_win());
  }
  EXPECT_EQ(second.heard[SERVER_SLOT_BROADCAST_SPIN].size(), 2u);
  EXPECT_EQ(Heard(SERVER_SLOT_BROADCAST_SPIN), 0u) << "the player has his own answer";
}

// Mini and mega jackpots on both sides of 3,000,000, and a monster win that the pool's
// broadcast follows.
TEST_F(StandInSlot, BotsSpinEveryFewSecondsAndWinJackpotsOnBothSidesOfThreeMillion) {
  Enter(GameType::GameSlotMachines);
  const int64_t total = Total();
  script.botsSpin = true;
  script.botSpins = {
      {SlotJackpot::Mini, 10'000}, {SlotJackpot::Mega, 100'000}, {SlotJackpot::Monster, 1'000'000}};
  // Read before time is run forward, so no bot has spun yet.
  const int64_t pot = room()->monsterPot();
  RunUntil([&] { return Heard(SERVER_SLOT_BROADCAST_SPIN) >= 3; });
  const auto& spins = heard[SERVER_SLOT_BROADCAST_SPIN];
  SpinResultBroadcastMsg mini, mega, monster;
  // Parsed by position, because Last would give only the newest of the three.
  ASSERT_TRUE(mini.ParseFromString(spins[0]) && mega.ParseFromString(spins[1]) &&
              monster.ParseFromString(spins[2]));
  // Mini pays 50 times the bet, 10,000 to 500,000, and mega 200 times, 100,000 to 20,000,000,
  // which puts one on each side of 3,000,000.
  EXPECT_EQ(mini.mini_pot_win(), 500'000);
  EXPECT_FALSE(mini.has_mega_pot_win() || mini.has_monster_pot_win());
  EXPECT_EQ(mega.mega_pot_win(), 20'000'000);
  EXPECT_FALSE(mega.has_mini_pot_win());
  // A lower bound, since the bots' own bets add to the pool between the reading above and this
  // win.
  EXPECT_GE(monster.monster_pot_win(), pot + kSlotMonsterMultiple * 1'000'000);
  for (const auto* spin : {&mini, &mega, &monster}) {
    EXPECT_NE(spin->uid(), player.id);
    ASSERT_TRUE(room()->seats().at(spin->seat_id()));
    EXPECT_EQ(room()->seats()[spin->seat_id()]->id, spin->uid());
  }
  EXPECT_EQ(monster.user_money(), room()->seats()[monster.seat_id()]->gold.balance());
  EXPECT_EQ(Last<UpdateRoomInfoMsg>(SERVER_SLOT_BROADCAST_MONSTER).monster_pot(),
            room()->monsterPot());
  // The mini and mega wins become offers to the player in the order they were won; the monster win
  // does not.
  EXPECT_EQ(standing.offers[player.id], (std::deque<int64_t>{500'000, 20'000'000}));
  EXPECT_EQ(Total(), total);

  // Left to chance, they come on both sides of 3,000,000 as well.
  std::set<bool> sides;
  // The scan starts at index 3 to pass over the scripted spins. One without a mini or mega win
  // reads as 0 and is skipped, and exactly 3,000,000 counts to the lower side.
  RunUntil([&] {
    const auto& all = heard[SERVER_SLOT_BROADCAST_SPIN];
    for (std::size_t i = 3; i < all.size(); ++i) {
      SpinResultBroadcastMsg spin;
      spin.ParseFromString(all[i]);
      const int64_t won = spin.has_mini_pot_win() ? spin.mini_pot_win() : spin.mega_pot_win();
      if (won > 0) sides.insert(won > 3'000'000);
    }
    return sides.size() == 2;
  });
}

// A jackpot of 3,000,000 or less is the video's, once; a larger one buys a pack that brings it.
TEST_F(StandInSlot, AJackpotOfferIsGrantedOnceThroughTheVideoOrThroughThePack) {
  Enter(GameType::GameSlotMachines);
  script.botsSpin = true;
  // The wins are 60,000 x 50 = 3,000,000, just on the video's limit, and 100,000 x 200 =
  // 20,000,000, which is the pack's.
  script.botSpins = {{SlotJackpot::Mini, 60'000}, {SlotJackpot::Mega, 100'000}};
  RunUntil([&] { return Heard(SERVER_SLOT_BROADCAST_SPIN) >= 2; });
  // Stopped so that no further jackpot adds an offer while the two are being claimed.
  script.botsSpin = false;
  const Json proof{{"source", "slot"}, {"adreqid", "1767000000123"}};

  const auto video = [&](int64_t money) {
    Json params = proof;
    return Call("Ad.playEnd", params.Set("type", 7).Set("reward", Json{{"money", money}}));
  };
  const int64_t before = player.gold.balance();
  // The first amount is on offer but too large for the video, and the second was never offered.
  for (const int64_t refused : {int64_t{20'000'000}, int64_t{123}}) {
    EXPECT_NE(video(refused).code, 0) << refused;
  }
  Reply granted = video(3'000'000);
  ASSERT_EQ(granted.code, 0);
  EXPECT_EQ(granted.data["money_add"].Int64(), 3'000'000);
  EXPECT_EQ(granted.data["money"].Int64(), before + 3'000'000);
  EXPECT_EQ(player.gold.balance(), before + 3'000'000);
  // The offer was used up by the grant, so the same request now fails.
  EXPECT_NE(video(3'000'000).code, 0);
  EXPECT_NE(Call("Ad.playEnd", Json{{"type", 7}, {"reward", Json{{"money", 20'000'000}}}}).code, 0);

  // The pack does not serve the small amount.
  EXPECT_NE(Call("Store.giftSlot", Json{{"reward", Json{{"money", 3'000'000}}}}).code, 0);
  const Reply offered = Call("Store.giftSlot", Json{{"reward", Json{{"money", 20'000'000}}}});
  ASSERT_EQ(offered.code, 0);
  ASSERT_EQ(offered.data.Items().size(), 1u);
  const Json& pack = offered.data.At(0);
  for (const char* member :
       {"id", "mode_id", "identifier", "currency", "price", "num_real", "num_origin"}) {
    EXPECT_FALSE(pack[member].IsAbsent()) << member;
  }
  const Reply order =
      Call("Pay.createOrder",
           Json{{"goods_id", pack["id"].Int()}, {"scene", "FastpaySlotJackpot"}, {"attach", "{}"}});
  ASSERT_EQ(order.code, 0);
  // Read afresh, because the video's grant has already changed the balance.
  const int64_t beforePack = player.gold.balance();
  Orders& orders = server.State<Orders>();
  // Settled twice on purpose: the second call for the same order must deliver nothing, so the sum
  // below holds the pack's gold and the jackpot once.
  orders.Settle(order.data["dealno"].Text());
  orders.Settle(order.data["dealno"].Text());
  EXPECT_EQ(player.gold.balance(), beforePack + pack["num_real"].Int64() + 20'000'000);
  const auto delivered = Last<BroadcastPushMsg>(GameServerCmd::Broadcast_Push);
  EXPECT_EQ(delivered.msg_type(), MsgType::UpdateMoney);
  // The push carries its details as JSON text inside msg_info, with the scene given at the order
  // and the balance after delivery.
  const Json record = Json::Parse(delivered.msg_info());
  EXPECT_EQ(record["scene"].Text(), "FastpaySlotJackpot");
  EXPECT_EQ(record["money"].Int64(), player.gold.balance());
  // Taken: no second pack for it, and a second order brings the gold alone.
  EXPECT_NE(Call("Store.giftSlot", Json{{"reward", Json{{"money", 20'000'000}}}}).code, 0);
}

}  // namespace
}  // namespace meja::standin
