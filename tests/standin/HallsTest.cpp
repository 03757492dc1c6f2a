// The stand-in's banker halls, played over their commands with no client.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "Net/Proto/RoomServer99H.pb.h"
#include "Net/Proto/RoomServerSakongH.pb.h"
#include "StandInPeer.h"
#include "standin/Tables/Hall.h"
#include "standin/Tables/HoldemHands.h"
#include "standin/Tables/QiuQiuHands.h"

namespace meja::standin {
namespace {

using namespace GameServerCmd;
using namespace game99h;

// The fixture is itself a client: its tests send commands and read what was heard as the player.
// RichWorld comes before StandInPeer in the base list and is therefore built first, which lets the
// constructor pass on its server and player.
class StandInHalls : public testing::Test, protected RichWorld, public StandInPeer {
 protected:
  StandInHalls() : StandInPeer(server, player) {
    // With no bot banking or betting, the player's own bets alone decide the payouts, so the tests
    // can state them to the coin. The ledger test turns both back on.
    script.botsBank = false;
    script.botsBet = false;
  }

  Hall* hall() { return Hall::Of(server, player); }

  // The peer is a parameter so that a second client can bet too, and the command is one because
  // each hall has its own number for it. The Sakong tests send this same message, so both halls
  // must read the area and the amount from the same fields.
  static void Bet(StandInPeer& peer, int command, int area, int64_t amount) {
    BetMoneyReqMsg bet;
    bet.set_bet_area(area);
    bet.set_bet_money(amount);
    peer.Ask(command, bet);
  }
  // Flag 1 asks for the bank and joins the queue; flag 2 gives the bank up, or leaves the queue if
  // the turn has not come yet.
  static void Bank(StandInPeer& peer, int flag) {
    BeBanerkRepMsg ask;
    ask.set_flag(flag);
    peer.Ask(CLIENT_MSG99H_BE_BANKER, ask);
  }

  // Everyone's gold, the hall's own and what lies on its areas.
  int64_t AllGold() {
    // A bet, a payout or a fee only moves gold between these places, so the sum must stay the
    // same. Leaving out what lies on the areas would make each open bet look like lost gold.
    int64_t gold = hall()->house().balance() + hall()->pool().balance() + hall()->OnTable();
    for (const Account& account : server.accounts().all()) gold += account.gold.balance();
    return gold;
  }

  // Area 1 holds two pairs of nine, which beat the banker's points and hit the pool.
  static std::array<std::vector<int>, kHallHands> NinesOnAreaOne() {
    // The banker's hand comes first, so an index is also an area number. On area 1, 4|5 with 0|0
    // makes nine and 3|6 with 5|5 makes nineteen, which counts as nine. The banker's best is 1|1
    // with 0|6 for eight, beside 0|1 with 2|3 for six.
    return {{{Tile(0, 1), Tile(1, 1), Tile(2, 3), Tile(0, 6)},
             {Tile(4, 5), Tile(0, 0), Tile(3, 6), Tile(5, 5)},
             {Tile(0, 2), Tile(1, 2), Tile(0, 3), Tile(1, 3)},
             {Tile(0, 4), Tile(1, 4), Tile(0, 5), Tile(1, 5)},
             {Tile(2, 2), Tile(2, 4), Tile(3, 3), Tile(1, 6)}}};
  }

  // A reference to the state the server holds, so a change made here in the middle of a test
  // reaches the running hall as well. The constructor's body may use it because members are
  // initialised before that body runs.
  HallScript& script = server.State<HallScript>();
  // Read while the fixture is built, before a test enters a hall, so it is the base for the
  // balance checks that follow.
  const int64_t startGold = player.gold.balance();
};

TEST_F(StandInHalls, PlaysAQiuQiuHallRoundInItsOrderAndTimes) {
  script.botSeats = {2, 4};
  script.crowd = 3;
  script.hands.push_back(NinesOnAreaOne());
  Enter(GameType::Game99H);
  const auto sync = Last<LoginRoomSuccessRepMsg>(SERVER_MSG99H_LOGINROOM_SUCCESS);
  EXPECT_EQ(sync.game_id(), 10);
  EXPECT_EQ(sync.room_status(), TABLE_STATE_STOPED);
  ASSERT_EQ(sync.bet_scale_size(), 5);
  // The search stops at the first chip that is not smaller than its follower's value, so reaching
  // the end means that the five chips rise strictly.
  EXPECT_EQ(std::ranges::adjacent_find(sync.bet_scale(), std::greater_equal()),
            sync.bet_scale().end());
  ASSERT_EQ(sync.user_info_size(), 3);
  EXPECT_EQ(sync.user_info(0).seat_id(), 0);
  EXPECT_EQ(sync.user_info(0).uid(), kHouseDealerId);
  // Empty seats get no row, so a row's index is not its seat: the house dealer and the bots on
  // seats 2 and 4 fill rows 0 to 2.
  EXPECT_EQ(sync.user_info(2).seat_id(), 4);
  EXPECT_EQ(sync.nosetat_cnt(), 4);  // The crowd, and the player.
  EXPECT_EQ(sync.bank_show_flag(), 1);
  const int64_t chip = sync.bet_scale(0);

  const auto start = Await<StartGamePushMsg>(SERVER_MSG99H_GAME_START);
  // The run's result is the time it took, here from the start of the round until betting opens.
  const double dealing = RunUntil([&] { return !heard[SERVER_MSG99H_START_BET].empty(); });
  EXPECT_GE(dealing, 2.5);
  EXPECT_GE(start.count_down(), 3);
  Bet(*this, CLIENT_MSG99H_REQUEST_BET, 1, chip);
  const auto answer = Last<BetMoneyRepMsg>(SERVER_MSG99H_BET_RESULT);
  EXPECT_EQ(answer.bet_ret(), 1);
  EXPECT_EQ(answer.ownbet_money(), chip);
  EXPECT_EQ(answer.user_money(), startGold - chip);
  EXPECT_EQ(answer.remain_bet(), hall()->RemainingBet(player));
  // The player's own bet comes back as the answer alone.
  EXPECT_TRUE(heard[SERVER_MSG99H_SOMEONE_BET].empty());
  EXPECT_TRUE(heard[SERVER_MSG99H_NOSEAT_USER_BET].empty());

  const auto over = Await<LotteryPushMsg>(SERVER_MSG99H_GAME_OVER);
  // The hands include the banker's at index 0, so area 1 is hand 1. The area results leave the
  // banker out, so area 1 is result 0 there.
  ASSERT_EQ(over.poker_info_size(), 5);
  for (const PokerInfo& hand : over.poker_info()) EXPECT_EQ(hand.poker_data_size(), 4);
  EXPECT_EQ(over.poker_info(1).poker_type(), kQiuQiu);
  ASSERT_EQ(over.winarea_info_size(), 4);
  for (int area = 1; area <= 4; ++area) {
    const WinAreaInfo& result = over.winarea_info(area - 1);
    EXPECT_EQ(result.area_id(), area);
    // The field is present only where the player had a bet. Its presence matters apart from its
    // value, since a drawn bet reports a zero.
    EXPECT_EQ(result.has_win_money(), area == 1) << area;
  }
  EXPECT_EQ(over.lottery_his().result(0), 1);
  EXPECT_EQ(over.winarea_info(0).win_multi(), 2);
  ASSERT_EQ(over.winarea_info(0).winuser_info_size(), 1);
  const WinUserInfo& paid = over.winarea_info(0).winuser_info(0);
  EXPECT_EQ(paid.seatid(), kNoHallSeat);
  // The user's figure includes the returned stake and the area's figure does not. With a chip of
  // 100 the user is paid 100 + 200 * 94 / 100 = 288, and the area shows 188.
  EXPECT_EQ(over.winarea_info(0).win_money(), paid.win_momey() - chip);
  // Two chips of winnings, less the fee and the pool's share of six in a hundred.
  EXPECT_EQ(paid.win_momey(), chip + 2 * chip * 94 / 100);
  // The hand of two nines hits the pool too, which the player alone had bet on.
  ASSERT_EQ(over.hit_pot().pot_info_size(), 1);
  const WinPotAreaInfo& hit = over.hit_pot().pot_info(0);
  EXPECT_EQ(hit.area_id(), 1);
  // The share is five in a hundred of the pool as it stood at login, so whatever this round's
  // winnings add to the pool must come after the hit is paid.
  EXPECT_EQ(hit.allot_chips(), sync.pot_chips() * 5 / 100);
  EXPECT_EQ(hit.user_info(0).win_momey(), hit.allot_chips());
  // This is the round's net result, with the stake taken off. The stake left the balance when the
  // bet was placed, so the starting gold plus this figure gives the final balance.
  EXPECT_EQ(over.add_momey(), paid.win_momey() - chip + hit.allot_chips());
  EXPECT_EQ(player.gold.balance(), startGold + over.add_momey());
  EXPECT_EQ(over.is_show(), 1);

  // Heard messages pile up by command, so the next round is recognised by the second start
  // message, not by the presence of one.
  const double settling = RunUntil([&] { return heard[SERVER_MSG99H_GAME_START].size() == 2; });
  EXPECT_GE(settling, 12 + over.show_time());
  EXPECT_GE(over.count_down(), 12 + over.show_time());
  const auto next = Await<LotteryPushMsg>(SERVER_MSG99H_GAME_OVER);
  // A new id proves that this is the second round's result and not the first one read again.
  // Nobody bet in it, so area 1 reports no money.
  EXPECT_NE(next.gambling_id(), over.gambling_id());
  EXPECT_EQ(next.is_show(), 0);
  EXPECT_FALSE(next.winarea_info(0).has_win_money());
}

// A pool grown very large pays its share by the bets without overflowing, all of it to the one
// player on the area that hit it.
TEST_F(StandInHalls, AVeryLargePoolPaysItsShareByTheBets) {
  script.hands.push_back(NinesOnAreaOne());
  Enter(GameType::Game99H);
  const int64_t chip = Last<LoginRoomSuccessRepMsg>(SERVER_MSG99H_LOGINROOM_SUCCESS).bet_scale(0);
  // The pool's share becomes at least 9.5 * 10^15 coins. A 64-bit integer ends near 9.22 * 10^18,
  // so multiplying that share by a bet above about 970 no longer fits.
  hall()->pool().Credit(190'000'000'000'000'000, "grown");
  RunUntil([&] { return !heard[SERVER_MSG99H_START_BET].empty(); });
  Bet(*this, CLIENT_MSG99H_REQUEST_BET, 1, chip);
  const int64_t pool = hall()->pool().balance();
  // The condition is checked by division because the product itself would overflow in the test. If
  // the smallest chip were too low, the test would stop here instead of passing without reaching
  // the large numbers.
  ASSERT_GT(chip, std::numeric_limits<int64_t>::max() / (pool * 5 / 100))
      << "the share times the bet is more than 64 bits hold";
  const auto over = Await<LotteryPushMsg>(SERVER_MSG99H_GAME_OVER);
  ASSERT_EQ(over.hit_pot().pot_info_size(), 1);
  const WinPotAreaInfo& hit = over.hit_pot().pot_info(0);
  EXPECT_EQ(hit.allot_chips(), pool * 5 / 100);
  EXPECT_EQ(hit.user_info(0).win_momey(), hit.allot_chips());
}

// One round takes three equal bets to three different ends: area 1 has five points and loses to
// the banker's nine, area 2 draws with a nine of its own, and area 3 wins.
TEST_F(StandInHalls, MakesSamgongLosersPayInAndDrawsGiveTheBetBack) {
  // The banker's nine pays double; area 2 draws with it and area 3 holds three picture cards.
  script.hands.push_back({{Cards("9h Kd Ks"), Cards("2c 3c Kh"), Cards("4h 5h Kc"),
                           Cards("Qh Js Qd"), Cards("Ah 2h 3h")}});
  Enter(GameType::GameSakongH);
  const auto sync =
      Last<sakongh::LoginRoomSuccessRepMsg>(sakongh::SERVER_MSGSAKONGH_LOGINROOM_SUCCESS);
  EXPECT_EQ(sync.game_id(), 17);
  const int64_t chip = sync.bet_scale(0);
  Await<sakongh::StartBetPushMsg>(sakongh::SERVER_MSGSAKONGH_START_BET);
  // Area 4 gets no bet, so its result can be compared with the drawn area's further down.
  for (const int area : {1, 2, 3}) Bet(*this, sakongh::CLIENT_MSGSAKONGH_REQUEST_BET, area, chip);
  EXPECT_EQ(player.gold.balance(), startGold - 3 * chip);

  const auto over = Await<sakongh::LotteryPushMsg>(sakongh::SERVER_MSGSAKONGH_GAME_OVER);
  for (const sakongh::PokerInfo& hand : over.poker_info()) EXPECT_EQ(hand.poker_data_size(), 3);
  EXPECT_EQ(over.poker_info(0).poker_type(), 9);
  EXPECT_EQ(over.poker_info(3).poker_type(), kSakong);
  // One row for the player with one area in it: neither the draw nor the win may appear among the
  // losses.
  ASSERT_EQ(over.lose_info_size(), 1);
  const sakongh::LoseUserInfo& loser = over.lose_info(0);
  EXPECT_EQ(loser.uid(), player.id);
  ASSERT_EQ(loser.lose_info_size(), 1);
  EXPECT_EQ(loser.lose_info(0).area_id(), 1);
  // A loss to the banker's nine costs two chips. One already lies on the area as the stake, so
  // just one more is collected here.
  EXPECT_EQ(loser.lose_info(0).lose_money(), chip);
  // The loser's balance is a snapshot taken in the middle of the settlement: three stakes and one
  // pay-in are gone and the award is in, but the drawn stake and area 3's winnings have not
  // arrived yet.
  const int64_t award = over.hit_pot().pot_info(0).allot_chips();
  // The pool paid as the hands opened, before the pay-in.
  EXPECT_EQ(loser.all_money(), startGold - 4 * chip + award);
  EXPECT_EQ(over.winarea_info(0).win_money(), -2 * chip);
  EXPECT_EQ(over.winarea_info(0).win_multi(), -2);
  // A draw is reported as a present zero, while area 4 without a bet has no value at all.
  EXPECT_TRUE(over.winarea_info(1).has_win_money());
  EXPECT_EQ(over.winarea_info(1).win_money(), 0);
  EXPECT_EQ(over.lottery_his().result(1), 0);
  EXPECT_EQ(over.winarea_info(2).win_money(), 3 * chip * 94 / 100);
  EXPECT_FALSE(over.winarea_info(3).has_win_money());
  // The draw adds nothing. With a chip of 100 the areas give -200 + 0 + 282 = 82, and the award
  // comes on top.
  EXPECT_EQ(over.add_momey(), -2 * chip + 3 * chip * 94 / 100 + award);
  EXPECT_EQ(player.gold.balance(), startGold + over.add_momey());
}

TEST_F(StandInHalls, KeepEveryCoinInALedgerOverManyRounds) {
  script.botsBet = true;
  script.botsBank = true;
  script.betSeconds = 4;
  for (const GameType game : {GameType::Game99H, GameType::GameSakongH}) {
    SCOPED_TRACE(GameId(game));
    Enter(game);
    // Taken after entering, so that only what the rounds do to the gold is measured.
    const int64_t total = AllGold();
    // The halls number their commands alike, each from its own base.
    const int shift = game == GameType::Game99H ? 0 : 1873 - 1281;
    // For Sakong the shift is 1873 - 1281 = 592, which lets one loop body serve both halls.
    const int over = SERVER_MSG99H_GAME_OVER + shift;
    const int betting = SERVER_MSG99H_START_BET + shift;
    const int bet = CLIENT_MSG99H_REQUEST_BET + shift;
    // Both counts can start at zero for each hall because the two halls' messages are kept under
    // different numbers.
    int rounds = 0;
    int bettings = 0;
    // The condition does the test's work while time runs. Each count is compared with the messages
    // heard so far, so a message is acted on once, however often the condition is called.
    RunUntil([&] {
      if (std::ssize(heard[betting]) > bettings) {
        ++bettings;
        // Each area gets a different chip, from the second on area 1 to the fifth on area 4, so
        // the payouts differ in size and rounding.
        for (int area = 1; area <= 4; ++area) Bet(*this, bet, area, hall()->chipValues()[area]);
      }
      if (std::ssize(heard[over]) > rounds) {
        ++rounds;
        EXPECT_EQ(AllGold(), total) << "round " << rounds;
        EXPECT_EQ(hall()->OnTable(), 0);
      }
      return rounds == 10;
    });
    Ask(CLIENT_MSG99H_LEAVE_ROOM + shift);
    const int left = SERVER_MSG99H_REP_LEAVE_ROOM + shift;
    EXPECT_EQ(Last<LeaveRoomRepMsg>(left).money(), player.gold.balance());
  }
}

TEST_F(StandInHalls, RefusesBetsThatBreakTheRulesAndTakesNothing) {
  Enter(GameType::Game99H);
  const std::vector<int64_t> chips = hall()->chipValues();
  // The hall has not opened its betting yet. A refused bet still gets its answer, with a zero
  // result, beside the error.
  Bet(*this, CLIENT_MSG99H_REQUEST_BET, 1, chips[0]);
  EXPECT_EQ(LastError(), ERROR_GAME_HAS_OVER);
  EXPECT_EQ(Last<BetMoneyRepMsg>(SERVER_MSG99H_BET_RESULT).bet_ret(), 0);
  Await<StartBetPushMsg>(SERVER_MSG99H_START_BET);
  // The first two areas lie outside 1 to 4, the third amount matches no chip, and a negative bet
  // would hand out gold if it were taken.
  const struct {
    int area;
    int64_t amount;
    int refusal;
  } kCases[] = {
      {9, chips[0], ERROR_INVALID_DATA},
      {0, chips[0], ERROR_INVALID_DATA},
      {1, chips[0] + 1, ERROR_INVALID_DATA},
      {1, -chips[0], ERROR_INVALID_DATA},
  };
  for (const auto& [area, amount, refusal] : kCases) {
    Bet(*this, CLIENT_MSG99H_REQUEST_BET, area, amount);
    EXPECT_EQ(LastError(), refusal) << area << " " << amount;
    EXPECT_EQ(Last<BetMoneyRepMsg>(SERVER_MSG99H_BET_RESULT).bet_ret(), 0);
  }
  EXPECT_EQ(player.gold.balance(), startGold);
  // The round's limit.
  while (hall()->RemainingBet(player) >= chips[4]) {
    // An accepted bet must lower what remains, or this loop would not end. It stops when less than
    // the largest chip is left, so one more of that chip is sure to break the limit.
    Bet(*this, CLIENT_MSG99H_REQUEST_BET, 2, chips[4]);
  }
  const int64_t placed = startGold - player.gold.balance();
  Bet(*this, CLIENT_MSG99H_REQUEST_BET, 2, chips[4]);
  EXPECT_EQ(LastError(), ERROR_BET_AT_LIMIT);
  EXPECT_EQ(player.gold.balance(), startGold - placed);
  // What is left of the player's gold.
  player.gold.Set(chips[1] - 1);
  // The gold is one coin short of this chip. The answer must report the balance unchanged.
  Bet(*this, CLIENT_MSG99H_REQUEST_BET, 3, chips[1]);
  EXPECT_EQ(LastError(), ERROR_BET_LESS_MONEY);
  const auto answer = Last<BetMoneyRepMsg>(SERVER_MSG99H_BET_RESULT);
  EXPECT_EQ(answer.bet_ret(), 0);
  EXPECT_EQ(answer.user_money(), chips[1] - 1);
  // The amount is counted for the area, not the round: area 2 is full of the player's chips, but
  // nothing lies on area 3.
  EXPECT_EQ(answer.ownbet_money(), 0);
}

TEST_F(StandInHalls, PassesTheBankInTheOrderOfTheQueue) {
  // While this is off, a handover is told by a sit-down alone. It is turned on near the end to see
  // the stand-up as well.
  script.bankerStandsUp = false;
  Enter(GameType::Game99H);
  Account& other = server.accounts().LogInSocial("second", "Ayu", 0);
  StandInPeer second(server, other);
  second.Enter(GameType::Game99H, hall()->id());
  Bank(*this, 1);
  // The count is of those waiting ahead, so the first to ask gets 0 and the second 1.
  EXPECT_EQ(Last<BeBanerkReqMsg>(SERVER_MSG99H_REP_BEBANKER_SUCC).wait_cnt(), 0);
  // The flag follows the player's own place: 1 with no claim on the bank, 3 while waiting and 2
  // while holding it. Two clients in one hall can therefore get different values in the same
  // message.
  EXPECT_EQ(Last<UpdateBankerBtnPushMsg>(SERVER_MSG99H_UPDATE_BANKERBTN).bank_show_flag(), 3);
  Bank(second, 1);
  EXPECT_EQ(second.Last<BeBanerkReqMsg>(SERVER_MSG99H_REP_BEBANKER_SUCC).wait_cnt(), 1);
  second.Ask(CLIENT_MSG99H_WAIT_BANKERLIST);
  const auto list = second.Last<BanerkListRepMsg>(SERVER_MSG99H_REP_BANKERLIST);
  // The list starts with the present banker, and the queue follows in the order of asking.
  ASSERT_EQ(list.bank_info_size(), 3);
  EXPECT_EQ(list.bank_info(0).uid(), kHouseDealerId);
  EXPECT_EQ(list.bank_info(1).uid(), player.id);
  EXPECT_EQ(list.bank_info(2).uid(), other.id);
  EXPECT_EQ(list.bank_show_flag(), 3);

  // The player takes the bank from the house, with no more gold than it takes.
  player.gold.Set(hall()->leastBank());
  const auto start = Await<StartGamePushMsg>(SERVER_MSG99H_GAME_START);
  EXPECT_EQ(start.bank_show_flag(), 2);
  EXPECT_EQ(start.banker_index(), 1);
  EXPECT_EQ(start.max_banks(), 5);
  EXPECT_EQ(second.Last<StartGamePushMsg>(SERVER_MSG99H_GAME_START).bank_show_flag(), 3);
  const auto sitDown = Last<SomeSitDownPushMsg>(SERVER_MSG99H_USER_SITDOWN);
  EXPECT_EQ(sitDown.user_info().seat_id(), 0);
  EXPECT_EQ(sitDown.user_info().uid(), player.id);
  EXPECT_TRUE(sitDown.is_newbanker());
  Await<StartBetPushMsg>(SERVER_MSG99H_START_BET);
  Bet(*this, CLIENT_MSG99H_REQUEST_BET, 1, hall()->chipValues()[0]);
  EXPECT_EQ(LastError(), ERROR_INVALID_DATA);
  // The banker's gold covers five times what lies on the areas.
  const int64_t chip = hall()->chipValues()[4];
  // The banker holds exactly the least bank, which makes the limit predictable. With 1000 coins
  // and a chip of 50, the areas may carry 1000 / 5 = 200, so four chips fit and the fifth is
  // refused.
  const int64_t fits = hall()->leastBank() / 5 / chip;
  // The chips go round the four areas, which shows that the limit applies to their sum and not to
  // each area.
  for (int i = 0; i < fits; ++i) Bet(second, CLIENT_MSG99H_REQUEST_BET, 1 + i % 4, chip);
  EXPECT_EQ(second.Last<BetMoneyRepMsg>(SERVER_MSG99H_BET_RESULT).bet_ret(), 1);
  Bet(second, CLIENT_MSG99H_REQUEST_BET, 1, chip);
  EXPECT_EQ(second.LastError(), ERROR_BET_OVER_BANKER_LIMIT);

  // Resigning ends the turn at the next round; the next in the queue just sits down.
  Bank(*this, 2);
  // Counted before the handover, so that a stand-up message sent during it would show as a
  // difference.
  const std::size_t standUps = heard[SERVER_MSG99H_SOMEONE_STANDUP].size();
  Await<StartGamePushMsg>(SERVER_MSG99H_GAME_START);
  EXPECT_EQ(heard[SERVER_MSG99H_SOMEONE_STANDUP].size(), standUps);
  EXPECT_EQ(Last<SomeSitDownPushMsg>(SERVER_MSG99H_USER_SITDOWN).user_info().uid(), other.id);
  EXPECT_EQ(Last<UpdateBankerBtnPushMsg>(SERVER_MSG99H_UPDATE_BANKERBTN).bank_show_flag(), 1);
  EXPECT_EQ(second.Last<StartGamePushMsg>(SERVER_MSG99H_GAME_START).bank_show_flag(), 2);

  // Leaving the queue, and the house coming back when the banker leaves.
  player.gold.Set(startGold);
  // The gold was restored first, as the turn at the bank may have changed it. The player then
  // joins and leaves, since anyone still queued would take the bank in place of the house below.
  Bank(*this, 1);
  Bank(*this, 2);
  EXPECT_EQ(Last<UpdateBankerBtnPushMsg>(SERVER_MSG99H_UPDATE_BANKERBTN).bank_show_flag(), 1);
  EXPECT_TRUE(hall()->queue().empty());
  script.bankerStandsUp = true;
  second.Ask(CLIENT_MSG99H_LEAVE_ROOM);
  Await<StartGamePushMsg>(SERVER_MSG99H_GAME_START);
  EXPECT_EQ(Last<SomeStandUpPushMsg>(SERVER_MSG99H_SOMEONE_STANDUP).seat_id(), 0);
  EXPECT_EQ(Last<SomeSitDownPushMsg>(SERVER_MSG99H_USER_SITDOWN).user_info().uid(), kHouseDealerId);
}

TEST_F(StandInHalls, PagesThroughThoseWithoutASeatAndSeatsThePlayer) {
  // The player has no seat either and counts in the pages: a crowd of 14 makes 15 rows, sent as 10
  // and 5, and a crowd of 2 makes a single page of 3.
  const struct {
    std::vector<int> botSeats;
    int crowd;
    std::vector<int> pages;  // Rows of each page.
  } kCases[] = {{{1, 2, 3, 4, 5, 6}, 14, {10, 5}}, {{1}, 2, {3}}};
  for (const auto& [botSeats, crowd, pages] : kCases) {
    SCOPED_TRACE(crowd);
    script.botSeats = botSeats;
    script.crowd = crowd;
    Enter(GameType::Game99H);
    int received = 0;
    for (std::size_t page = 0; page < pages.size(); ++page) {
      NoSeatUserListReqMsg ask;
      // The number of rows already received serves as the offset of the next page, so it must grow
      // by what each answer really held.
      ask.set_has_recv(received);
      ask.set_req_seq(0);
      Ask(CLIENT_MSG99H_GET_NOSEAT_LIST, ask);
      const auto answer = Last<NoSeatUserListRepMsg>(SERVER_MSG99H_NOSEAT_USER_LIST);
      EXPECT_EQ(answer.noseat_user_size(), pages[page]);
      EXPECT_EQ(answer.is_end(), page + 1 == pages.size());
      EXPECT_EQ(answer.req_seq(), 0);
      received += answer.noseat_user_size();
    }
    Ask(CLIENT_MSG99H_LEAVE_ROOM);
  }

  // The script still has the last case's values: a bot on seat 1, which is therefore taken, and a
  // crowd of two. Seat 0 is the banker's and cannot be asked for.
  SitDownReqMsg ask;
  ask.set_seat_id(1);
  Enter(GameType::Game99H);
  Ask(CLIENT_MSG99H_REQUEST_SIT, ask);
  EXPECT_EQ(LastError(), ERROR_SEAT_NOT_EMPTY);
  ask.set_seat_id(0);
  Ask(CLIENT_MSG99H_REQUEST_SIT, ask);
  EXPECT_EQ(LastError(), ERROR_INVALID_SEAT_ID);
  // Chat stays with those who have no seat; a tip does not.
  Ask(CLIENT_MSG99H_USER_CHAT, "unseated");
  // Chat is sent back under the number of the request itself, so an empty list here means that
  // nobody was told.
  EXPECT_TRUE(heard[CLIENT_MSG99H_USER_CHAT].empty());
  Ask(CLIENT_MSG99H_REQUEST_TIP);
  const auto tip = Last<UserGiveTipsPushMsg>(SERVER_MSG99H_USER_GIVE_TIP);
  EXPECT_EQ(tip.seat_id(), kNoHallSeat);
  EXPECT_EQ(tip.user_money(), startGold - tip.tip_money());
  ask.set_seat_id(4);
  Ask(CLIENT_MSG99H_REQUEST_SIT, ask);
  EXPECT_EQ(Last<SomeSitDownPushMsg>(SERVER_MSG99H_USER_SITDOWN).user_info().uid(), player.id);
  // Two of the crowd and the player made three without a seat; sitting down leaves two.
  EXPECT_EQ(Last<UpdateNoSeatUserCntPushMsg>(SERVER_MSG99H_UPDATE_NOSEAT_CNT).nosetat_cnt(), 2);
  Ask(CLIENT_MSG99H_USER_CHAT, "seated");
  EXPECT_EQ(heard[CLIENT_MSG99H_USER_CHAT], std::vector<std::string>{"seated"});
  Ask(CLIENT_MSG99H_REQUEST_STANDUP);
  const auto standUp = Last<SomeStandUpPushMsg>(SERVER_MSG99H_SOMEONE_STANDUP);
  EXPECT_EQ(standUp.uid(), player.id);
  EXPECT_EQ(standUp.seat_id(), 4);
}

}  // namespace
}  // namespace meja::standin
