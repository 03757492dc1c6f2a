// The stand-in's dice games, played over their commands with no client.
#include <gtest/gtest.h>

#include <algorithm>

#include "Http/Data/PlayerPublicInfo.h"
#include "Net/Proto/RoomServer.pb.h"
#include "StandInPeer.h"
#include "standin/Tables/DiceRoom.h"

namespace meja::standin {
namespace {

using namespace GameServerCmd;

class StandInDice : public testing::Test, protected RichWorld, public StandInPeer {
 protected:
  StandInDice() : StandInPeer(server, player) {
    // Bots neither bet, move nor chat unless a test turns that on, so a round holds just the bets
    // that the test places.
    script.botsBet = false;
    script.botsMove = false;
    script.chatter = false;
  }

  // Null while the player is in no room, as after a logout.
  DiceRoom* room() { return DiceRoom::Of(server, player); }

  // Takes the peer, so that it is not tied to the fixture's own player. The answer has been heard
  // when this returns, so tests read it with Last right away.
  static void Bet(StandInPeer& peer, int area, int64_t amount) {
    BetMoneyReqMsg bet;
    bet.set_bet_area(area);
    bet.set_bet_money(amount);
    peer.Ask(Player_Bet_Req, bet);
  }

  // Everyone's gold, the house's and what lies on the areas.
  int64_t AllGold() {
    // Bets and winnings only move gold between these three places, so the sum must stay the same
    // through a round. The player must be in a room when this is called.
    int64_t gold = room()->house().balance() + room()->OnTable();
    for (const Account& account : server.accounts().all()) gold += account.gold.balance();
    return gold;
  }

  static std::vector<int> Seats(const LoginRoomSuccessRepMsg& sync) {
    std::vector<int> seats;
    for (const UserInfo& seated : sync.user_info()) seats.push_back(seated.seat_id());
    return seats;
  }

  DiceScript& script = server.State<DiceScript>();
  // Taken as the fixture is built, before any bet, so later balances can be checked against it.
  const int64_t startGold = player.gold.balance();
};

TEST_F(StandInDice, PlaysASicBoRoundInItsOrderAndTimes) {
  script.botSeats = {1, 3};
  script.dice = {{2, 3, 5}};  // Ten: small and even, with a two, a three and a five.
  Enter(GameType::BigSmall);
  const auto sync = Last<LoginRoomSuccessRepMsg>(Login_Room_Res);
  EXPECT_EQ(sync.game_id(), 3);
  EXPECT_EQ(sync.max_seatcnt(), 7);
  EXPECT_EQ(sync.room_status(), 0);
  // The player sits at the first free seat, which the sync shows and no sit-down repeats.
  EXPECT_EQ(Seats(sync), (std::vector<int>{0, 1, 3}));
  EXPECT_EQ(sync.user_info(0).uid(), player.id);
  EXPECT_TRUE(heard[Player_SitDown_Push].empty());
  EXPECT_EQ(sync.area_info_size(), 11);
  const std::vector<int64_t> chips = {sync.bet_scale1(), sync.bet_scale2(), sync.bet_scale3(),
                                      sync.bet_scale4()};
  // Looks for a neighbour that is not larger than the one before it; finding none proves that the
  // chips strictly rise.
  EXPECT_EQ(std::ranges::adjacent_find(chips, std::greater_equal()), chips.end());
  EXPECT_FALSE(sync.has_bet_scale5());
  EXPECT_EQ(sync.remain_bet(), room()->roundLimit());
  const int64_t chip = chips[0];

  const auto start = Await<StartRollDicePushMsg>(Start_Game_Push);
  EXPECT_GE(start.count_down(), 5.1);
  // RunUntil gives the time that passed, so this checks that the announced countdown is really
  // waited out.
  EXPECT_GE(RunUntil([&] { return !heard[Start_Bet_Push].empty(); }), 5.1);
  const auto betting = Last<StartBetPushMsg>(Start_Bet_Push);
  EXPECT_GE(betting.count_down(), 10);
  for (const int area : {1, 6, 11}) {  // Small, a two, any triple.
    Bet(*this, area, chip);
    const auto answer = Last<BetMoneyRepMsg>(Player_Bet_Res);
    EXPECT_EQ(answer.bet_ret(), 1);
    EXPECT_EQ(answer.ownbet_money(), chip);
  }
  EXPECT_EQ(Last<BetMoneyRepMsg>(Player_Bet_Res).remain_bet(), room()->roundLimit() - 3 * chip);
  EXPECT_EQ(player.gold.balance(), startGold - 3 * chip);
  // The player learns of his own bet from the answer; the push is for the bets of others, and the
  // bots are still.
  EXPECT_TRUE(heard[Player_Bet_Push].empty());

  EXPECT_GE(RunUntil([&] { return !heard[Game_Result_Push].empty(); }), 10);
  const auto over = Last<LotteryPushMsg>(Game_Result_Push);
  // Packs the three dice into one number, so 2, 3 and 5 read 235 and their order is checked too.
  EXPECT_EQ(over.dice_pt1() * 100 + over.dice_pt2() * 10 + over.dice_pt3(), 235);
  EXPECT_EQ(over.dice_sum(), 10);
  std::vector<int> won;
  for (const WinAreaInfo& area : over.winarea_info()) won.push_back(area.area_id());
  // Small and even are areas 1 and 4; the areas 6, 7 and 9 belong to the faces two, three and
  // five. The triple's area 11 is missing, so that stake is lost.
  EXPECT_EQ(won, (std::vector<int>{1, 4, 6, 7, 9}));
  const WinAreaInfo& small = over.winarea_info(0);
  EXPECT_EQ(small.area_mult(), 1);
  EXPECT_EQ(small.area_momey(), chip);
  ASSERT_EQ(small.winuser_info_size(), 1);
  EXPECT_EQ(small.winuser_info(0).seatid(), 0);
  // An area that pays one to one returns the stake and as much again: the win is 2 chips, the gain
  // 1.
  EXPECT_EQ(small.winuser_info(0).win_momey(), 2 * chip);
  EXPECT_EQ(small.winuser_info(0).add_momey(), chip);
  // Area 4 won as well, but no one had bet on it, so it lists no winners.
  EXPECT_EQ(over.winarea_info(1).winuser_info_size(), 0);
  // Two stakes come back doubled and the triple's is lost.
  EXPECT_EQ(over.add_momey(), chip);
  EXPECT_EQ(over.is_show(), 1);
  // Three chips went out and four came back, two for each of the areas 1 and 6, which leaves one
  // chip more than at the start.
  EXPECT_EQ(player.gold.balance(), startGold + chip);
  EXPECT_EQ(small.winuser_info(0).all_momey(), player.gold.balance());
  EXPECT_EQ(over.win_tms(), 1);
  // The limit is per round: the three chips staked no longer count against it.
  EXPECT_EQ(over.remain_bet(), room()->roundLimit());
  ASSERT_EQ(over.user_info_size(), 1);
  EXPECT_EQ(over.user_info(0).exp_info().all_exp(), player.exp);
  EXPECT_GE(over.count_down(), 9.5);
  EXPECT_GT(over.count_down(), over.show_time());

  EXPECT_GE(RunUntil([&] { return heard[Start_Game_Push].size() == 2; }), 9.5);
  Ask(Lottery_Histroy_Req);
  const auto history = Last<LotteryHistroyPushMsg>(Lottery_Histroy_Push);
  // Only one round has been played here, so a new room already has earlier rounds to show. The
  // newest stands last.
  ASSERT_GE(history.dice_info_size(), 2);
  const DiceInfo& last = history.dice_info(history.dice_info_size() - 1);
  EXPECT_EQ(last.point_sum(), 10);
  EXPECT_EQ(last.gambling_id(), over.gambling_id());
  EXPECT_NE(history.dice_info(0).gambling_id(), over.gambling_id());
  EXPECT_EQ(history.max_len(), kDiceHistoryLength);
}

TEST_F(StandInDice, KeepEveryCoinInALedgerOverManyRounds) {
  script.botsBet = true;
  script.botsMove = true;
  script.chatter = true;
  script.betSeconds = 10;
  for (const GameType game : {GameType::BigSmall, GameType::ExtendH}) {
    SCOPED_TRACE(GameId(game));
    Enter(game);
    const int64_t total = AllGold();
    // The lists of heard pushes go on growing from the first game to the second, so each pass
    // counts from where it began.
    const std::size_t results = heard[Game_Result_Push].size();
    const std::size_t bettings = heard[Start_Bet_Push].size();
    int rounds = 0;
    int64_t before = 0;
    // The condition also plays: it is asked again as time runs, bets once when a round's betting
    // opens, and checks the books when its result arrives. A value of 0 in before means that no
    // bet has been placed in the current round.
    RunUntil([&] {
      if (heard[Start_Bet_Push].size() > bettings + rounds && before == 0) {
        before = player.gold.balance();
        // Spreads different chips over six areas: areas 1 to 6 take the chips at index 1, 2, 0, 1,
        // 2 and 0.
        for (int area = 1; area <= 6; ++area) Bet(*this, area, room()->chipValues()[area % 3]);
        EXPECT_EQ(Last<BetMoneyRepMsg>(Player_Bet_Res).bet_ret(), 1);
      }
      if (heard[Game_Result_Push].size() > results + rounds) {
        ++rounds;
        const auto over = Last<LotteryPushMsg>(Game_Result_Push);
        EXPECT_EQ(player.gold.balance() - before, over.add_momey()) << "round " << rounds;
        // Checked right after the payout, when the table must be empty and all stakes be back with
        // the accounts or the house.
        EXPECT_EQ(AllGold(), total) << "round " << rounds;
        EXPECT_EQ(room()->OnTable(), 0);
        before = 0;
      }
      return rounds == 10;
    });
    Ask(Logout_Room_Req);
    EXPECT_EQ(Last<LeaveRoomRepMsg>(Logout_Room_Res).money(), player.gold.balance());
    EXPECT_EQ(room(), nullptr);
  }
}

TEST_F(StandInDice, CountsEachRoundThatThePlayerBetInForHisRecordAndTheExitBox) {
  // Asks the web method directly on the server, with the player's id and token as a client would
  // send them.
  const auto todayPlayInfo = [&] {
    return server
        .Call({{"method", "Base.todayPlayInfo"},
               {"param", Json::Object()},
               {"mid", player.id},
               {"token", player.token}},
              {})
        .data;
  };
  EXPECT_EQ(todayPlayInfo(), (Json{{"today_play", 0}, {"need_nums", 20}}));
  // Rounds won and lost in this game on the player's record, or 0 when the record has no entry for
  // it. The account may have a past, so the test compares the difference.
  const auto played = [&] {
    const GameStat stat =
        GetGameData(ReadGameStats(player.rounds), GameType::BigSmall).value_or(GameStat{});
    return stat.won_times + stat.lost_times;
  };
  const int64_t before = played();
  Enter(GameType::BigSmall);
  // He bets in the first three rounds and only watches the fourth.
  const std::size_t bettings = heard[Start_Bet_Push].size();
  const std::size_t results = heard[Game_Result_Push].size();
  RunUntil([&] {
    // The number of betting times opened since the player entered. A bet is placed only while that
    // round has no result yet and nothing lies on the table, so once per round: in round 2 one
    // result is in, and 1 < 2 lets the bet through.
    const std::size_t round = heard[Start_Bet_Push].size() - bettings;
    if (round > 0 && round <= 3 && heard[Game_Result_Push].size() - results < round &&
        room()->OnTable() == 0) {
      Bet(*this, 1, room()->chipValues()[0]);
    }
    return heard[Game_Result_Push].size() - results == 4;
  });
  // Four rounds ended but only three had a bet of his, so watching does not count.
  EXPECT_EQ(played() - before, 3);
  EXPECT_EQ(todayPlayInfo()["today_play"].Int(), 3);
}

TEST_F(StandInDice, RefusesBetsThatBreakTheRulesAndTakesNothing) {
  for (const GameType game : {GameType::BigSmall, GameType::ExtendH}) {
    SCOPED_TRACE(GameId(game));
    // The pass before has changed the balance, and the sums below start from startGold.
    player.gold.Set(startGold);
    Enter(game);
    const std::vector<int64_t> chips = room()->chipValues();
    const int areas = static_cast<int>(room()->rules().areas.size());
    // The bet comes before betting opens, so even a valid area and chip are refused.
    Bet(*this, 1, chips[0]);
    EXPECT_EQ(LastError(), ERROR_GAME_HAS_OVER);
    EXPECT_EQ(Last<BetMoneyRepMsg>(Player_Bet_Res).bet_ret(), 0);
    Await<StartBetPushMsg>(Start_Bet_Push);
    // Areas past the last one, zero and below zero, then amounts that match no chip: one too many,
    // negative and nothing.
    const struct {
      int area;
      int64_t amount;
    } kCases[] = {
        {areas + 1, chips[0]}, {0, chips[0]},  {-1, chips[0]},
        {1, chips[0] + 1},     {1, -chips[0]}, {1, 0},
    };
    for (const auto& [area, amount] : kCases) {
      Bet(*this, area, amount);
      EXPECT_EQ(LastError(), ERROR_INVALID_DATA) << area << " " << amount;
      EXPECT_EQ(Last<BetMoneyRepMsg>(Player_Bet_Res).bet_ret(), 0);
    }
    // The table offers four chips, the hall five.
    const int offered = room()->rules().chips;
    Bet(*this, 1, chips[4]);
    EXPECT_EQ(Last<BetMoneyRepMsg>(Player_Bet_Res).bet_ret(), offered == 5 ? 1 : 0);
    // The round's limit.
    const int64_t top = chips[offered - 1];
    while (room()->RemainingBet(player) >= top) Bet(*this, 2, top);
    const int64_t placed = startGold - player.gold.balance();
    EXPECT_EQ(placed, room()->roundLimit());
    Bet(*this, 2, top);
    EXPECT_EQ(LastError(), ERROR_BET_AT_LIMIT);
    EXPECT_EQ(Last<BetMoneyRepMsg>(Player_Bet_Res).remain_bet(), 0);
    EXPECT_EQ(player.gold.balance(), startGold - placed);
    // What is left of the player's gold.
    player.gold.Set(chips[1] - 1);
    Bet(*this, 3, chips[1]);
    EXPECT_EQ(LastError(), ERROR_BET_LESS_MONEY);
    const auto answer = Last<BetMoneyRepMsg>(Player_Bet_Res);
    EXPECT_EQ(answer.user_money(), chips[1] - 1);
    EXPECT_EQ(answer.ownbet_money(), 0);
    // The room closes with its last player, and gives back what lay on its areas.
    Ask(Logout_Room_Req);
    // The stakes were never played out, so all that was placed returns on top of the balance set
    // above.
    EXPECT_EQ(player.gold.balance(), chips[1] - 1 + placed);
  }
}

TEST_F(StandInDice, SeatsWhoeverEntersSicBoAndEmptiesTheSeatOfOneWhoGoesOffline) {
  // All seven seats are taken by bots before the player comes in.
  script.botSeats = {0, 1, 2, 3, 4, 5, 6};
  Enter(GameType::BigSmall);
  // A bot makes room.
  const auto sync = Last<LoginRoomSuccessRepMsg>(Login_Room_Res);
  EXPECT_EQ(sync.user_info_size(), 7);
  const int seat = room()->SeatOf(player);
  ASSERT_NE(seat, kNoDiceSeat);
  // The seat a bot was told to leave is the very one the player received, and the sync above still
  // shows seven people.
  EXPECT_EQ(Last<SomeStandUpPushMsg>(Player_StandUp_Push).seat_id(), seat);

  Account& other = server.accounts().LogInSocial("second", "Ayu", 0);
  StandInPeer second(server, other);
  second.Enter(GameType::BigSmall, room()->id());
  const int otherSeat = room()->SeatOf(other);
  ASSERT_NE(otherSeat, kNoDiceSeat);
  EXPECT_NE(otherSeat, seat);
  const auto sitDown = Last<SomeSitDownPushMsg>(Player_SitDown_Push);
  EXPECT_EQ(sitDown.user_info().uid(), other.id);
  EXPECT_EQ(sitDown.user_info().seat_id(), otherSeat);
  // The others hear of the newcomer, who learns of his own seat from the sync instead.
  EXPECT_TRUE(second.heard[Player_SitDown_Push].empty());
  // No one sits down by asking, nor is there a crowd to count.
  SitDownReqMsg ask;
  ask.set_seat_id(otherSeat);
  Ask(User_SitDown_Req, ask);
  EXPECT_EQ(room()->SeatOf(player), seat);
  EXPECT_TRUE(heard[Update_NoSeatUserCnt_Push].empty());

  server.Disconnect(second);
  const auto offline = Last<SomeOneOfflinePushMsg>(Player_Offline_Push);
  EXPECT_EQ(offline.seat_id(), otherSeat);
  EXPECT_EQ(offline.uid(), other.id);
  // Losing the connection frees the seat at once, while the other player is told who left and from
  // where.
  EXPECT_EQ(room()->SeatOf(other), kNoDiceSeat);
  // Coming back seats the player again.
  second.Connect();
  second.Enter(GameType::BigSmall, room()->id());
  EXPECT_NE(room()->SeatOf(other), kNoDiceSeat);
  const auto again = second.Last<LoginRoomSuccessRepMsg>(Login_Room_Res);
  // Counts the seat in the new sync: exactly one entry, so the earlier stay left no double behind.
  EXPECT_EQ(std::ranges::count(Seats(again), room()->SeatOf(other)), 1);
  EXPECT_EQ(Last<SomeSitDownPushMsg>(Player_SitDown_Push).user_info().uid(), other.id);
}

TEST_F(StandInDice, PagesThroughTheHallsCrowdAndSeatsThePlayerWhoAsks) {
  const struct {
    std::vector<int> botSeats;
    int crowd;
    std::vector<int> pages;  // Rows of each page; the player is one of them.
  } kCases[] = {{{0, 1, 2, 3, 4, 5}, 14, {10, 5}}, {{1}, 2, {3}}, {{}, 9, {10}}};
  for (const auto& [botSeats, crowd, pages] : kCases) {
    SCOPED_TRACE(crowd);
    script.botSeats = botSeats;
    script.crowd = crowd;
    Enter(GameType::ExtendH);
    const auto sync = Last<LoginRoomSuccessRepMsg>(Login_RoomHiloH_Res);
    EXPECT_EQ(sync.game_id(), 11);
    EXPECT_EQ(sync.max_seatcnt(), 6);
    EXPECT_EQ(sync.user_info_size(), std::ssize(botSeats));
    EXPECT_EQ(sync.nosetat_cnt(), crowd + 1);
    EXPECT_EQ(sync.own_money(), player.gold.balance());
    EXPECT_TRUE(sync.has_bet_scale5());
    // Unlike in Sic Bo, entering gives no seat here, even when seats are free.
    EXPECT_EQ(room()->SeatOf(player), kNoDiceSeat);
    int received = 0;
    for (std::size_t page = 0; page < pages.size(); ++page) {
      NoSeatUserListReqMsg ask;
      // The request says how many rows the client already has, so the second page of the first
      // case asks from 10 on.
      ask.set_has_recv(received);
      ask.set_req_seq(0);
      Ask(NoSeat_UserList_Req, ask);
      const auto answer = Last<NoSeatUserListRepMsg>(NoSeat_UserList_Res);
      EXPECT_EQ(answer.noseat_user_size(), pages[page]);
      EXPECT_EQ(answer.is_end(), page + 1 == pages.size());
      EXPECT_EQ(answer.req_seq(), 0);
      if (page == 0) {
        EXPECT_EQ(answer.noseat_user(0).uid(), player.id);
      }
      received += answer.noseat_user_size();
    }
    // Leaves the room, so that the next case enters one made from its own bots and crowd.
    Ask(Logout_Room_Req);
  }

  script.botSeats = {1};
  script.crowd = 2;
  Enter(GameType::ExtendH);
  SitDownReqMsg ask;
  // Seat 1 holds the bot; the six seats run from 0 to 5, so 6 is the first number past them.
  for (const auto& [seat, refusal] : {std::pair{1, ERROR_SEAT_NOT_EMPTY},
                                      {6, ERROR_INVALID_SEAT_ID},
                                      {-1, ERROR_INVALID_SEAT_ID}}) {
    ask.set_seat_id(seat);
    Ask(User_SitDown_Req, ask);
    EXPECT_EQ(LastError(), refusal) << seat;
  }
  // Chat stays with those who have no seat; a tip does not.
  Ask(RoomChat_Msg_Req, "unseated");
  EXPECT_TRUE(heard[RoomChat_Msg_Push].empty());
  Ask(Give_Tip_Req);
  const auto tip = Last<UserGiveTipsPushMsg>(Give_Tip_Res);
  EXPECT_EQ(tip.seat_id(), kNoDiceSeat);
  // The tip comes out of the player's gold although he has no seat; nothing else has been spent so
  // far.
  EXPECT_EQ(tip.user_money(), startGold - tip.tip_money());
  ask.set_seat_id(5);
  Ask(User_SitDown_Req, ask);
  EXPECT_EQ(Last<SomeSitDownPushMsg>(Player_SitDown_Push).user_info().uid(), player.id);
  // Two in the crowd and the player made three without a seat; taking seat 5 leaves two.
  EXPECT_EQ(Last<UpdateNoSeatUserCntPushMsg>(Update_NoSeatUserCnt_Push).nosetat_cnt(), 2);
  Ask(RoomChat_Msg_Req, "seated");
  EXPECT_EQ(heard[RoomChat_Msg_Push], std::vector<std::string>{"seated"});

  // The seated bot's bets and the crowd's come apart.
  script.botsBet = true;
  Await<LotteryPushMsg>(Game_Result_Push);
  EXPECT_FALSE(heard[Player_Bet_Push].empty());
  EXPECT_FALSE(heard[NoSeat_UserBet_Push].empty());
  for (const std::string& body : heard[Player_Bet_Push]) {
    SomeOneBetPushMsg bet;
    ASSERT_TRUE(bet.ParseFromString(body));
    // The player sits at seat 5 and places no bet, so the bot at seat 1 is the only seated one to
    // be heard. The crowd's bets arrive under a command of their own.
    EXPECT_EQ(bet.seat_id(), 1);
  }
  Ask(User_StandUp_Req);
  const auto standUp = Last<SomeStandUpPushMsg>(Player_StandUp_Push);
  EXPECT_EQ(standUp.uid(), player.id);
  EXPECT_EQ(standUp.seat_id(), 5);
}

}  // namespace
}  // namespace meja::standin
