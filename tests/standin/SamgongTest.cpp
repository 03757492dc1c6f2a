// The stand-in's Samgong rooms, played over their commands with no client.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "Net/Proto/RoomServerSamgong.pb.h"
#include "StandInPeer.h"
#include "standin/Tables/SamgongRoom.h"

namespace meja::standin {
namespace {

using namespace samgong;
using GameServerCmd::Player_StandUp_Push;

constexpr int S = 1, H = 2, D = 3, C = 4;  // The four suits, in code order.
constexpr int J = 11, Q = 12, K = 13, A = 14;

template <class List>
std::vector<int> CodesOf(const List& list) {
  return {list.begin(), list.end()};
}

TEST(StandInSamgongRules, JudgesEveryKindOfHand) {
  const struct {
    std::vector<int> cards;
    int type;
    int points;
  } kCases[] = {
      {{Card(S, 10), Card(H, 9), Card(D, 2)}, CARD_TYPE_NORMAL, 21},
      // One ace counts eleven while the hand stays within thirty, else one.
      {{Card(S, A), Card(H, 9), Card(D, 2)}, CARD_TYPE_NORMAL, 22},
      {{Card(S, A), Card(H, K), Card(D, Q)}, CARD_TYPE_NORMAL, 21},
      {{Card(S, A), Card(H, A), Card(D, 5)}, CARD_TYPE_NORMAL, 17},
      {{Card(S, K), Card(H, 9), Card(D, 8), Card(C, 5)}, CARD_TYPE_BOOM, 32},
      {{Card(S, J), Card(H, Q), Card(D, K)}, CARD_TYPE_SAMGONG, 30},
      {{Card(C, J), Card(C, Q), Card(C, K)}, CARD_TYPE_MURNISAMGONG, 30},
      {{Card(S, 4), Card(H, 4), Card(D, 4)}, CARD_TYPE_TRIS, 12},
      // Three tens are a tris, not a samgong; thirty points of four cards are a murni.
      {{Card(S, 10), Card(H, 10), Card(D, 10)}, CARD_TYPE_TRIS, 30},
      {{Card(S, 10), Card(H, K), Card(D, 5), Card(C, 5)}, CARD_TYPE_MURNI, 30},
      {{Card(S, 10), Card(H, K), Card(D, 10)}, CARD_TYPE_MURNI, 30},
      {{Card(S, 2), Card(H, 3), Card(D, 4), Card(C, 5), Card(S, 6)}, CARD_TYPE_MURNIKECIL, 20},
      {{Card(S, 2), Card(H, 3), Card(D, 4), Card(C, 5), Card(S, K), Card(H, 9)},
       CARD_TYPE_BOOM,
       33},
  };
  for (const auto& [cards, type, points] : kCases) {
    const SamgongHand hand = JudgeSamgong(cards);
    EXPECT_EQ(hand.type, type) << testing::PrintToString(cards);
    EXPECT_EQ(hand.points, points) << testing::PrintToString(cards);
  }
  EXPECT_TRUE(SamgongCanDraw({Card(S, 10), Card(H, 9), Card(D, 2)}));
  EXPECT_FALSE(SamgongCanDraw({Card(S, J), Card(H, Q), Card(D, K)}));
  EXPECT_FALSE(SamgongCanDraw(std::vector<int>(7, Card(S, 2))));
}

TEST(StandInSamgongRules, SettlesAPlayerAgainstTheHouseByTheWinnersHand) {
  const SamgongHand normal20{CARD_TYPE_NORMAL, 20}, normal25{CARD_TYPE_NORMAL, 25};
  const SamgongHand bust{CARD_TYPE_BOOM, 32}, tris{CARD_TYPE_TRIS, 12};
  const SamgongHand pure{CARD_TYPE_MURNISAMGONG, 30}, small{CARD_TYPE_MURNIKECIL, 18};
  const SamgongHand murni{CARD_TYPE_MURNI, 30};
  const struct {
    SamgongHand player, house;
    int64_t result;  // Of a bet of 100.
  } kCases[] = {
      {normal25, normal20, 100}, {normal20, normal25, -100}, {normal20, normal20, 0},
      {normal20, bust, 100},     {bust, bust, -100},         {bust, normal20, -100},
      {pure, normal25, 500},     {normal25, tris, -300},     {tris, tris, 0},
      {small, normal25, 200},    {murni, small, 200},        {tris, murni, 300},
      {small, pure, -500},
  };
  for (const auto& [player, house, result] : kCases) {
    EXPECT_EQ(SamgongResult(player, house, 100), result)
        << player.type << "/" << player.points << " against " << house.type << "/" << house.points;
  }
}

class StandInSamgong : public StandInRoomTest<SamgongRoom> {
 protected:
  StandInSamgong() {
    script.chatter = false;
    script.thinkSeconds = 0.5;
  }

  void Bet(int64_t amount) {
    UserBetMsg ask;
    ask.set_bet_chips(amount);
    Ask(CLIENT_MSG_SAM_REQ_BET, ask);
  }
  void Choose(int operation) {
    UserChoiceReqMsg ask;
    ask.set_opera_type(operation);
    Ask(CLIENT_MSG_SAM_REQ_CHOICE, ask);
  }
  void AwaitPhase(SamgongRoom::Phase phase) {
    RunUntil([&] { return room()->phase() == phase; });
  }
  GameOverPushMsg AwaitGameOver() { return Await<GameOverPushMsg>(SERVER_MSG_SAM_GAME_OVER); }
  std::size_t BetsOf(int uid) {
    return std::ranges::count_if(heard[SERVER_MSG_SAM_RSP_BET], [&](const std::string& body) {
      BroadcastUserBetMsg push;
      return push.ParseFromString(body) && push.uid() == uid;
    });
  }

  // What every card push since `from` must be: one length of new cards in all its entries, each
  // with its points, the faces only the player's own, and never more than seven cards a hand.
  void ExpectCardPushRules(std::size_t from = 0) {
    const auto& pushes = heard[SERVER_MSG_SAM_PUSH_CARD];
    for (std::size_t i = from; i < pushes.size(); ++i) {
      DealPokerPushMsg push;
      ASSERT_TRUE(push.ParseFromString(pushes[i]));
      ASSERT_GT(push.push_info_size(), 0);
      const int dealt = push.push_info(0).cur_card_size();
      EXPECT_TRUE(dealt == kSamgongFirstCards || dealt == 1) << dealt;
      for (const PushCardInfo& entry : push.push_info()) {
        EXPECT_EQ(entry.cur_card_size(), dealt) << "push " << i;
        EXPECT_TRUE(entry.has_poker_point());
        EXPECT_GE(entry.poker_data_size(), dealt);
        EXPECT_LE(entry.poker_data_size(), kSamgongMostCards);
        const std::vector<int> codes = CodesOf(entry.poker_data());
        const std::vector<int> fresh = CodesOf(entry.cur_card());
        EXPECT_TRUE(std::equal(fresh.begin(), fresh.end(), codes.end() - dealt));
        if (entry.uid() == player.id) {
          EXPECT_TRUE(std::ranges::all_of(codes, IsCard));
          EXPECT_EQ(entry.poker_type(), JudgeSamgong(codes).type);
          EXPECT_EQ(entry.poker_point(), JudgeSamgong(codes).points);
        } else {
          EXPECT_EQ(std::ranges::count(codes, 0), std::ssize(codes)) << "seat " << entry.seat_id();
          EXPECT_EQ(entry.poker_type(), CARD_TYPE_NONE);
        }
      }
    }
  }

  // The rows name every hand of the game and the house's, opened, and add up to nothing; each
  // seat's gold is the ledger's.
  void ExpectSettled(const GameOverPushMsg& over, SamgongRoom& table) {
    EXPECT_GE(over.show_time(), 6);
    ASSERT_GE(over.user_info_size(), 2);
    int64_t sum = 0;
    int houses = 0;
    for (const WinUserInfo& row : over.user_info()) {
      const UserInfo& info = row.user_info();
      sum += row.add_money();
      EXPECT_TRUE(info.has_poker_point());
      const std::vector<int> codes = CodesOf(info.poker_data());
      EXPECT_GE(codes.size(), 3u);
      EXPECT_TRUE(std::ranges::all_of(codes, IsCard));
      EXPECT_EQ(info.poker_type(), JudgeSamgong(codes).type);
      EXPECT_EQ(info.poker_point(), JudgeSamgong(codes).points);
      EXPECT_EQ(info.user_status(), USER_STATE_SETTLE);
      if (info.seat_id() == kSamgongHouseSeat) {
        ++houses;
        EXPECT_NE(info.uid(), 0);
        EXPECT_EQ(codes, table.HandOf(kSamgongHouseSeat));
        continue;
      }
      // A player who left the game is stood up as soon as it is over.
      const Account* const who = table.seats()[info.seat_id()];
      if (!who) continue;
      EXPECT_EQ(codes, table.HandOf(info.seat_id()));
      EXPECT_EQ(info.user_money(), who->gold.balance());
      EXPECT_EQ(info.bet_money(), table.BetOf(info.seat_id()));
    }
    EXPECT_EQ(houses, 1);
    EXPECT_EQ(sum, 0);
  }

  SamgongScript& script = server.State<SamgongScript>();
};

TEST_F(StandInSamgong, PlaysAWholeGameAgainstTheHouseWithEveryCoinKept) {
  script.playerSeat = 2;
  // Twenty-one, then an eight to twenty-nine; the house draws from thirteen to twenty-three.
  script.hands.push_back({{2, {Card(S, 10), Card(H, 9), Card(D, 2), Card(C, 8)}},
                          {kSamgongHouseSeat, {Card(S, 5), Card(H, 5), Card(D, 3), Card(C, K)}}});
  Enter(GameType::GameSamgong, 0, 2);
  const auto sync = Last<LoginRoomSuccessRepMsg>(SERVER_MSG_SAM_LOGINROOM_SUCCESS);
  const int64_t ante = room()->ante();
  EXPECT_EQ(sync.game_id(), 15);
  EXPECT_EQ(sync.room_lvl(), 2);
  EXPECT_EQ(sync.max_seatcnt(), kSamgongSeats);
  EXPECT_EQ(sync.room_ante(), ante);
  EXPECT_EQ(sync.min_carry(), room()->leastMoney());
  EXPECT_EQ(sync.min_tip_money(), ante);
  EXPECT_EQ(sync.prop_price(), ante / 2);
  EXPECT_EQ(sync.bank_seatid(), kSamgongHouseSeat);
  EXPECT_EQ(std::vector<int64_t>(sync.bet_choice().begin(), sync.bet_choice().end()),
            (std::vector<int64_t>{ante, 2 * ante, 5 * ante, 10 * ante}));
  ASSERT_EQ(sync.user_info_size(), kSamgongSeats + 1);
  EXPECT_EQ(sync.user_info(kSamgongSeats).seat_id(), kSamgongHouseSeat);
  EXPECT_NE(sync.user_info(kSamgongSeats).uid(), 0);
  for (const UserInfo& seated : sync.user_info()) EXPECT_TRUE(seated.has_poker_point());
  EXPECT_EQ(mySeat(), 2);
  SamgongRoom& table = *room();
  const int64_t total = AllGold();

  EXPECT_EQ(Await<GameReadyPushMsg>(SERVER_MSG_SAM_BROADCAST_READY).delay_time(),
            kSamgongReadySeconds);
  const auto start = Await<StartGamePushMsg>(SERVER_MSG_SAM_GAME_START);
  EXPECT_EQ(start.bet_time(), script.betSeconds);
  EXPECT_EQ(start.bank_seatid(), kSamgongHouseSeat);
  EXPECT_EQ(start.opera_info().show_content(), SHOW_CONT_BET);
  EXPECT_EQ(start.opera_info().show_flag(), SHOW_FLAG_ENABLE);
  ASSERT_EQ(start.user_info_size(), kSamgongSeats);
  for (const UserInfo& seated : start.user_info()) {
    EXPECT_EQ(seated.user_status(), USER_STATE_CHOICING);
  }
  // An amount that is not offered is refused; the player's bet is taken at once, a second ignored.
  const int64_t before = player.gold.balance();
  Bet(3 * ante);
  EXPECT_EQ(LastError(), ERROR_INVALID_DATA);
  Bet(2 * ante);
  const auto bet = Last<BroadcastUserBetMsg>(SERVER_MSG_SAM_RSP_BET);
  EXPECT_EQ(bet.uid(), player.id);
  EXPECT_EQ(bet.seat_id(), 2);
  EXPECT_EQ(bet.bet_chips(), 2 * ante);
  EXPECT_EQ(bet.user_money(), before - 2 * ante);
  Bet(ante);
  EXPECT_EQ(BetsOf(player.id), 1u);
  EXPECT_EQ(AllGold(), total);

  // Three cards to each of six hands and the house; the choosing has its countdown.
  const auto deal = Await<DealPokerPushMsg>(SERVER_MSG_SAM_PUSH_CARD);
  ASSERT_EQ(deal.push_info_size(), kSamgongSeats + 1);
  EXPECT_EQ(deal.push_info(kSamgongSeats).seat_id(), kSamgongHouseSeat);
  EXPECT_EQ(deal.choice_time(), script.choiceSeconds);
  ASSERT_EQ(deal.opera_info_size(), 2);
  for (const OperaInfo& button : deal.opera_info()) {
    EXPECT_EQ(button.show_flag(), SHOW_FLAG_ENABLE);
  }
  EXPECT_EQ(room()->HandOf(2), (std::vector{Card(S, 10), Card(H, 9), Card(D, 2)}));
  for (const PushCardInfo& entry : deal.push_info()) {
    if (entry.seat_id() == 2) {
      EXPECT_EQ(CodesOf(entry.cur_card()), room()->HandOf(2));
    }
  }
  // A sync in the middle hides the others' cards, the house's too, and gives back his buttons.
  Enter(GameType::GameSamgong, table.id(), 2);
  const auto during = Last<LoginRoomSuccessRepMsg>(SERVER_MSG_SAM_LOGINROOM_SUCCESS);
  EXPECT_EQ(during.room_status(), TABLE_STATE_CHOICE);
  EXPECT_GT(during.count_down(), 0);
  EXPECT_EQ(during.opera_info_size(), 2);
  for (const UserInfo& seated : during.user_info()) {
    const std::vector<int> codes = CodesOf(seated.poker_data());
    EXPECT_EQ(codes.size(), table.HandOf(seated.seat_id()).size());
    if (seated.uid() == player.id) {
      EXPECT_EQ(codes, table.HandOf(2));
      EXPECT_EQ(seated.poker_point(), 21);
      EXPECT_EQ(seated.bet_money(), 2 * ante);
    } else {
      EXPECT_EQ(std::ranges::count(codes, 0), std::ssize(codes));
    }
  }

  // A draw brings one card, with the buttons still on; a stand tells everyone.
  const std::size_t deals = Heard(SERVER_MSG_SAM_PUSH_CARD);
  Choose(OPERA_TYPE_UNKNOWN);
  EXPECT_EQ(LastError(), ERROR_INVALID_DATA);
  Choose(OPERA_TYPE_GETCARD);
  const auto drawn = Last<DealPokerPushMsg>(SERVER_MSG_SAM_PUSH_CARD);
  ASSERT_EQ(drawn.push_info_size(), 1);
  EXPECT_EQ(CodesOf(drawn.push_info(0).cur_card()), (std::vector{Card(C, 8)}));
  EXPECT_EQ(drawn.push_info(0).poker_point(), 29);
  EXPECT_FALSE(drawn.has_choice_time());
  EXPECT_EQ(drawn.opera_info_size(), 2);
  Choose(OPERA_TYPE_MAKESURE);
  const auto stood = Last<ChoiceResultRepMsg>(SERVER_MSG_SAM_RSP_OPERA_OK);
  EXPECT_EQ(stood.uid(), player.id);
  EXPECT_EQ(stood.seat_id(), 2);
  EXPECT_TRUE(table.HasStood(2));
  Choose(OPERA_TYPE_GETCARD);
  EXPECT_EQ(table.HandOf(2).size(), 4u);

  // The house draws last, then stands, and the game is settled: twenty-nine beats twenty-three.
  const auto over = AwaitGameOver();
  EXPECT_EQ(table.HandOf(kSamgongHouseSeat).size(), 4u);
  const auto houseStood = Last<ChoiceResultRepMsg>(SERVER_MSG_SAM_RSP_OPERA_OK);
  EXPECT_EQ(houseStood.seat_id(), kSamgongHouseSeat);
  EXPECT_NE(houseStood.uid(), 0);
  ExpectCardPushRules(deals - 1);
  ExpectSettled(over, table);
  EXPECT_EQ(over.user_info_size(), kSamgongSeats + 1);
  for (const WinUserInfo& row : over.user_info()) {
    if (row.user_info().uid() != player.id) continue;
    EXPECT_EQ(row.add_money(), 2 * ante);
    EXPECT_EQ(row.win_tms(), 1);
    EXPECT_EQ(row.user_info().exp_info().add_exp(), 2);
  }
  EXPECT_EQ(player.gold.balance(), before + 2 * ante);
  EXPECT_EQ(AllGold(), total);
  // The next game follows the show.
  EXPECT_GE(RunUntil([&] { return Heard(SERVER_MSG_SAM_BROADCAST_READY) > 1; }),
            over.show_time() + kSamgongClearSeconds);
}

// A loser pays what his hand lost, at most what he has; a hand that can draw no more stands.
TEST_F(StandInSamgong, ALoserPaysNoMoreThanHeHasAndAFullHandStandsByItself) {
  script.playerSeat = 0;
  script.hands.push_back({{0, {Card(S, 10), Card(H, 9), Card(D, 2)}},
                          {1, {Card(S, J), Card(H, Q), Card(S, K)}},
                          {kSamgongHouseSeat, {Card(C, J), Card(C, Q), Card(C, K)}}});
  Enter(GameType::GameSamgong, 0, 1);
  SamgongRoom& table = *room();
  const int64_t total = AllGold();
  const int64_t ante = table.ante();
  Ledger elsewhere;
  const int64_t spent = player.gold.balance() - table.leastMoney();
  ASSERT_TRUE(player.gold.Debit(spent, "elsewhere"));
  elsewhere.Credit(spent, "elsewhere");
  AwaitPhase(SamgongRoom::Phase::Betting);
  Bet(10 * ante);
  AwaitPhase(SamgongRoom::Phase::Choosing);
  // Seat 1's samgong can take no card and stands at once.
  EXPECT_TRUE(table.HasStood(1));
  Choose(OPERA_TYPE_MAKESURE);
  const auto over = AwaitGameOver();
  ExpectSettled(over, table);
  for (const WinUserInfo& row : over.user_info()) {
    const int seat = row.user_info().seat_id();
    // The pure samgong of the house wins five bets, of the player all that he has.
    if (seat == 0) {
      EXPECT_EQ(row.add_money(), -table.leastMoney());
    }
    if (seat == 1) {
      EXPECT_EQ(row.add_money(), -5 * table.BetOf(1));
    }
  }
  EXPECT_EQ(player.gold.balance(), 0);
  EXPECT_EQ(AllGold() + elsewhere.balance(), total);
  // With nothing left he stands up before the next game, and watches.
  const auto up = Await<SomeStandUpPushMsg>(Player_StandUp_Push);
  EXPECT_EQ(up.uid(), player.id);
  EXPECT_EQ(up.reason(), ERROR_LESS_MONEY_STANDUP);
  EXPECT_EQ(mySeat(), kNotSeated);
}

TEST_F(StandInSamgong, AWatcherSitsOnAFreeSeatWithTheLeastGoldAndPlaysFromTheNextGame) {
  script.seatsWhoEnters = false;
  script.playerSeat = 4;
  Enter(GameType::GameSamgong, 0, 1);
  SamgongRoom& table = *room();
  EXPECT_EQ(mySeat(), kNotSeated);
  const auto sync = Last<LoginRoomSuccessRepMsg>(SERVER_MSG_SAM_LOGINROOM_SUCCESS);
  EXPECT_EQ(sync.user_info_size(), kSamgongSeats);  // Five bots and the house.
  EXPECT_EQ(sync.opera_info_size(), 0);
  // Watching, he is offered no bet and sees no faces.
  const auto start = Await<StartGamePushMsg>(SERVER_MSG_SAM_GAME_START);
  EXPECT_FALSE(start.has_opera_info());
  Bet(table.ante());
  EXPECT_EQ(BetsOf(player.id), 0u);
  const std::size_t deals = Heard(SERVER_MSG_SAM_PUSH_CARD);
  AwaitPhase(SamgongRoom::Phase::Choosing);
  EXPECT_EQ(Last<DealPokerPushMsg>(SERVER_MSG_SAM_PUSH_CARD).opera_info_size(), 0);

  const struct {
    int seat;
    int64_t gold;
    int error;
  } kRefusals[] = {
      {0, table.leastMoney(), ERROR_SEAT_NOT_EMPTY},
      {kSamgongSeats, table.leastMoney(), ERROR_INVALID_SEAT_ID},
      {-1, table.leastMoney(), ERROR_INVALID_SEAT_ID},
      {4, table.leastMoney() - 1, ERROR_SITDOWN_LESS_MONEY},
  };
  const int64_t gold = player.gold.balance();
  for (const auto& [seat, has, error] : kRefusals) {
    player.gold.Set(has);
    UserSitDownReqMsg sit;
    sit.set_seat_id(seat);
    sit.set_auto_sit(0);
    Ask(CLIENT_MSG_SAM_REQUEST_SIT, sit);
    EXPECT_EQ(LastError(), error) << seat;
    EXPECT_EQ(mySeat(), kNotSeated);
  }
  player.gold.Set(gold);
  UserSitDownReqMsg sit;
  sit.set_seat_id(4);
  sit.set_auto_sit(0);
  const std::size_t syncs = Heard(SERVER_MSG_SAM_LOGINROOM_SUCCESS);
  Ask(CLIENT_MSG_SAM_REQUEST_SIT, sit);
  EXPECT_EQ(mySeat(), 4);
  const auto sat = Last<SomeSitDownPushMsg>(SERVER_MSG_SAM_RSP_SITDOWN);
  EXPECT_EQ(sat.user_info().uid(), player.id);
  EXPECT_EQ(sat.user_info().seat_id(), 4);
  EXPECT_EQ(sat.user_info().user_status(), USER_STATE_WAIT);
  EXPECT_EQ(Heard(SERVER_MSG_SAM_LOGINROOM_SUCCESS), syncs);
  // He waits out the game under way, whose rows leave him out, and may stand up meanwhile.
  const auto over = AwaitGameOver();
  ExpectCardPushRules(deals);
  ExpectSettled(over, table);
  EXPECT_EQ(over.user_info_size(), kSamgongSeats);
  EXPECT_TRUE(std::ranges::none_of(over.user_info(), [&](const WinUserInfo& row) {
    return row.user_info().uid() == player.id;
  }));
  AwaitPhase(SamgongRoom::Phase::Betting);
  EXPECT_TRUE(table.IsPlaying(4));
  EXPECT_EQ(Last<StartGamePushMsg>(SERVER_MSG_SAM_GAME_START).opera_info().show_content(),
            SHOW_CONT_BET);
  Ask(GameServerCmd::User_StandUp_Req);
  EXPECT_EQ(LastError(), ERROR_FORBID_STANDUP_PLAYING);
  EXPECT_EQ(mySeat(), 4);
  // A bet beyond his gold is refused.
  const int64_t most = table.BetChoices().back();
  const int64_t spent = player.gold.balance() - (most - 1);
  ASSERT_TRUE(player.gold.Debit(spent, "elsewhere"));
  Bet(most);
  EXPECT_EQ(LastError(), ERROR_BET_LESS_MONEY);
  EXPECT_EQ(table.BetOf(4), 0);
  player.gold.Credit(spent, "back");
  AwaitGameOver();
  Ask(GameServerCmd::User_StandUp_Req);
  EXPECT_EQ(mySeat(), kNotSeated);
  EXPECT_EQ(Last<SomeStandUpPushMsg>(Player_StandUp_Push).uid(), player.id);
}

// The server bets the least for a player whose time ran out and stands for him; after three such
// games he is sent out. A player sent out in the middle of a game is settled all the same.
TEST_F(StandInSamgong, PlaysForAPlayerWhoDoesNothingAndSendsHimOutAfterThreeGames) {
  script.playerSeat = 3;
  script.betSeconds = 4;
  script.choiceSeconds = 5;
  Enter(GameType::GameSamgong, 0, 1);
  SamgongRoom& table = *room();
  const int64_t total = AllGold();
  for (int game = 0; game < 3; ++game) {
    const double took = RunUntil([&] { return BetsOf(player.id) > std::size_t(game); });
    EXPECT_EQ(table.BetOf(3), table.BetChoices().front());
    if (game == 0) {
      EXPECT_GE(took, kSamgongStartSeconds + script.betSeconds);
    }
    const auto over = AwaitGameOver();
    EXPECT_EQ(table.HandOf(3).size(), 3u) << "the server draws nothing for him";
    ExpectSettled(over, table);
    EXPECT_EQ(AllGold(), total);
  }
  const auto out = Await<samgong::TickoutRoomPushMsg>(GameServerCmd::Kickout_Room_Push);
  EXPECT_EQ(out.reson(), KICKOUT_TIMEOUT);
  EXPECT_EQ(out.user_money(), player.gold.balance());
  EXPECT_EQ(room(), nullptr);

  // Back in a room, sent out while his bet is on the table: the game ends for him without him.
  Enter(GameType::GameSamgong, 0, 1);
  SamgongRoom* const next = room();
  ASSERT_NE(next, nullptr);
  const int64_t again = AllGold();
  AwaitPhase(SamgongRoom::Phase::Betting);
  Bet(next->BetChoices().back());
  next->KickOut(player, KICKOUT_SERVER_RETIRED);
  EXPECT_EQ(Last<samgong::TickoutRoomPushMsg>(GameServerCmd::Kickout_Room_Push).reson(),
            KICKOUT_SERVER_RETIRED);
  EXPECT_EQ(room(), nullptr);
  // With nobody left to watch, the game is played out at once and settles from his gold.
  EXPECT_EQ(next->phase(), SamgongRoom::Phase::Over);
  EXPECT_TRUE(next->HasStood(kSamgongHouseSeat));
  int64_t gold = next->house().balance();
  for (const Account& account : server.accounts().all()) gold += account.gold.balance();
  EXPECT_EQ(gold, again);
}

// A second player takes a bot's seat; when he leaves with his bet on the table, the server stands
// for him at once, and he is settled by his hand and stood up after the game.
TEST_F(StandInSamgong, PlaysOnForAPlayerWhoLeavesDuringAGame) {
  script.playerSeat = 0;
  script.choiceSeconds = 30;
  Enter(GameType::GameSamgong, 0, 1);
  Account& other = server.accounts().LogInSocial("second", "Ayu", 0);
  StandInPeer second(server, other);
  second.Enter(GameType::GameSamgong, room()->id(), 1);
  SamgongRoom& table = *room();
  const int otherSeat = table.SeatOf(other);
  ASSERT_NE(otherSeat, kNotSeated);
  EXPECT_EQ(Last<SomeStandUpPushMsg>(Player_StandUp_Push).seat_id(), otherSeat);
  EXPECT_EQ(Last<SomeSitDownPushMsg>(SERVER_MSG_SAM_RSP_SITDOWN).user_info().uid(), other.id);
  const int64_t total = AllGold();

  AwaitPhase(SamgongRoom::Phase::Betting);
  const int64_t before = other.gold.balance();
  UserBetMsg bet;
  bet.set_bet_chips(table.BetChoices()[1]);
  second.Ask(CLIENT_MSG_SAM_REQ_BET, bet);
  Bet(table.BetChoices()[0]);
  AwaitPhase(SamgongRoom::Phase::Choosing);
  second.Ask(GameServerCmd::Logout_Room_Req);
  EXPECT_EQ(SamgongRoom::Of(server, other), nullptr);
  EXPECT_EQ(table.SeatOf(other), otherSeat);
  // Long before the countdown ends.
  EXPECT_LE(RunUntil([&] { return table.HasStood(otherSeat); }), 2);
  const std::vector<int> hand = table.HandOf(otherSeat);
  const int64_t staked = table.BetOf(otherSeat);
  Choose(OPERA_TYPE_MAKESURE);
  const auto over = AwaitGameOver();
  ExpectSettled(over, table);
  const auto row = std::ranges::find_if(
      over.user_info(), [&](const WinUserInfo& one) { return one.user_info().uid() == other.id; });
  ASSERT_NE(row, over.user_info().end());
  EXPECT_EQ(CodesOf(row->user_info().poker_data()), hand);
  EXPECT_EQ(row->user_info().user_money(), other.gold.balance());
  const int64_t result =
      SamgongResult(JudgeSamgong(hand), JudgeSamgong(table.HandOf(kSamgongHouseSeat)), staked);
  EXPECT_EQ(other.gold.balance() - before, result);
  EXPECT_EQ(row->add_money(), result);
  EXPECT_EQ(Last<SomeStandUpPushMsg>(Player_StandUp_Push).uid(), other.id);
  EXPECT_EQ(table.SeatOf(other), kNotSeated);
  EXPECT_EQ(AllGold(), total);
}

TEST_F(StandInSamgong, TipsPropsChatAndTheLeaveAnswerGoThroughTheTablesCommands) {
  script.playerSeat = 1;
  Enter(GameType::GameSamgong, 0, 1);
  SamgongRoom& table = *room();
  const int64_t total = AllGold();
  const int64_t gold = player.gold.balance();
  Ask(GameServerCmd::Give_Tip_Req);
  const auto tip = Last<UserGiveTipsPushMsg>(GameServerCmd::Give_Tip_Res);
  EXPECT_EQ(tip.uid(), player.id);
  EXPECT_EQ(tip.seat_id(), 1);
  EXPECT_EQ(tip.tip_money(), table.ante());
  EXPECT_EQ(tip.user_money(), gold - table.ante());

  samgong::GivePropReqMsg prop;
  prop.set_prop_money(table.ante() / 2);
  prop.set_prop_type(0);
  prop.set_prop_id(2);
  prop.set_dest_uid(table.seats()[0]->id);
  prop.set_dest_seatid(0);
  prop.set_prop_cnt(3);
  Ask(GameServerCmd::Prop_ToPlayer_Req, prop);
  const auto flew = Last<samgong::UserGivePropPushMsg>(GameServerCmd::Prop_ToPlayer_Res);
  EXPECT_EQ(flew.src_seatid(), 1);
  EXPECT_EQ(flew.dest_seatid(), 0);
  EXPECT_EQ(flew.prop_cnt(), 3);
  EXPECT_EQ(flew.user_money(), gold - table.ante() - 3 * (table.ante() / 2));
  prop.set_dest_uid(-5);
  Ask(GameServerCmd::Prop_ToPlayer_Req, prop);
  EXPECT_EQ(LastError(), ERROR_INVALID_SEAT_ID);

  GivePropToDealerReqMsg toDealer;
  toDealer.set_prop_id(1);
  toDealer.set_prop_cnt(1);
  Ask(GameServerCmd::Prop_ToDealer_Req, toDealer);
  EXPECT_EQ(Last<UserGivePropDealerPushMsg>(GameServerCmd::Prop_ToDealer_Res).src_seatid(), 1);
  EXPECT_EQ(AllGold(), total);

  ChatMsgPushMsg chat;
  chat.set_chat_msg("{}");
  Ask(GameServerCmd::RoomChat_Msg_Req, chat);
  EXPECT_EQ(Last<ChatMsgPushMsg>(GameServerCmd::RoomChat_Msg_Push).chat_msg(), "{}");

  Ask(GameServerCmd::Logout_Room_Req);
  const auto left = Last<samgong::LeaveRoomRepMsg>(GameServerCmd::Logout_Room_Res);
  EXPECT_EQ(left.money(), player.gold.balance());
  EXPECT_EQ(left.exp_info().all_exp(), player.exp);
  EXPECT_EQ(room(), nullptr);
}

// Many games with bots, the player now drawing, now standing, now letting his time run out: every
// game settles to nothing, every card push keeps its rules and no gold is lost.
TEST_F(StandInSamgong, KeepsAllGoldOverManyGames) {
  script.thinkSeconds.reset();
  script.chatter = true;
  Enter(GameType::GameSamgong, 0, 1);
  SamgongRoom& table = *room();
  const int64_t total = AllGold();
  std::set<int> types;
  for (int game = 0; game < 12; ++game) {
    AwaitPhase(SamgongRoom::Phase::Betting);
    ASSERT_NE(mySeat(), kNotSeated) << "game " << game;
    if (game % 3 != 2) Bet(table.BetChoices()[game % kSamgongBetChoices]);
    AwaitPhase(SamgongRoom::Phase::Choosing);
    if (game % 3 == 0) {
      while (!table.HasStood(mySeat())) Choose(OPERA_TYPE_GETCARD);
    } else if (game % 3 == 1) {
      Choose(OPERA_TYPE_MAKESURE);
    }
    const auto over = AwaitGameOver();
    ExpectSettled(over, table);
    for (const WinUserInfo& row : over.user_info()) types.insert(row.user_info().poker_type());
    EXPECT_EQ(AllGold(), total) << "game " << game;
  }
  ExpectCardPushRules();
  EXPECT_TRUE(types.contains(CARD_TYPE_BOOM));
  EXPECT_TRUE(types.contains(CARD_TYPE_NORMAL));
}

}  // namespace
}  // namespace meja::standin
