// The stand-in's card-compare rooms, played over their commands with no client.
#include <gtest/gtest.h>

#include <algorithm>

#include "Http/Data/PlayerPublicInfo.h"
#include "Net/Proto/RoomServer4A.pb.h"
#include "StandInPeer.h"
#include "standin/Tables/Game4ARoom.h"

namespace meja::standin {
namespace {

using namespace game4a;

TEST(Game4ACardRules, CountsPointsTypesAndWhichHandWins) {
  const struct {
    const char* hand;
    int point;
    int type;
  } kHands[] = {
      {"Ah 2s 3c 4d 6h", 16, kPlainHand},  // An ace counts one.
      {"Kh Qs Jc Td 9h", 49, kThreeOfAKindType + 1},
      {"7h 7s 7c 2d 3h", 26, kThreeOfAKindType},
      {"2h 5h 9h Jh Kh", 36, kThreeOfAKindType + 2},
      {"4h 4s 4c 9d 9h", 30, kThreeOfAKindType + 3},
      {"8h 8s 8c 8d 2h", 34, kThreeOfAKindType + 4},
      {"5c 6c 7c 8c 9c", 35, kStraightFlushType},
      {"Ac Kc Qc Jc Tc", 41, kStraightFlushType},
      {"7h 7s 7c 2d", 23, kPlainHand},  // Only a hand of five is special.
      {"", 0, kPlainHand},
  };
  for (const auto& [names, point, type] : kHands) {
    EXPECT_EQ(ComparePoint(Cards(names)), point) << names;
    EXPECT_EQ(CompareType(Cards(names)), type) << names;
  }
  // A special hand beats any plain one, the higher type the lower; of plain ones the lowest point
  // wins, and of equals the first.
  EXPECT_TRUE(CompareBeats(Cards("Kh Qs Jc Td 9h"), Cards("Ah 2s 3c 4d 6h")));
  EXPECT_TRUE(CompareBeats(Cards("4h 4s 4c 9d 9h"), Cards("2h 5h 9h Jh Kh")));
  EXPECT_FALSE(CompareBeats(Cards("Ah 2s 3c 4d 6h"), Cards("Ad 2c 3s 4h 6s")));
  EXPECT_EQ(CompareWinner({Cards("9h Ts"), Cards("Ah 2s 3c 4d 6h"), Cards("9c Td"), Cards("2c")}),
            3);
  EXPECT_EQ(CompareWinner({Cards("9h Ts"), Cards("9c Td")}), 0);
  EXPECT_EQ(CompareWinner({Cards("Ah"), Cards("7h 7s 7c 2d 3h")}), 1);

  const struct {
    const char* hand;
    std::optional<int> link;
    const char* thrown;
  } kThrows[] = {
      {"Kh 9s 9c 2d 3h", std::nullopt, "9s 9c"},  // Two nines weigh more than a king.
      {"Kh Qs 2c 2d 3h", std::nullopt, "Kh"},     // Of equal weights, the higher rank.
      {"Kh 9s 9c 2d 3h", 2, "2d"},                // The link's rank, when held.
      {"Kh 9s 9c 2d 3h", 5, "9s 9c"},
      {"Ah As", std::nullopt, "Ah As"},
  };
  for (const auto& [hand, link, thrown] : kThrows) {
    EXPECT_EQ(RecommendedThrow(Cards(hand), link), Cards(thrown)) << hand;
    EXPECT_TRUE(IsOneThrow(Cards(thrown)));
  }
  EXPECT_FALSE(IsOneThrow({}));
  EXPECT_FALSE(IsOneThrow(Cards("9s 9c Th")));
}

class StandIn4A : public StandInRoomTest<Game4ARoom> {
 protected:
  StandIn4A() {
    script.chatter = false;
    script.thinkSeconds = 1;
  }

  void Choose(int opera, const std::vector<int>& cards = {}) {
    UserChoiceReqMsg choice;
    choice.set_opera_info(opera);
    for (const int card : cards) choice.add_poker_data(card);
    Ask(CLIENT_MSG4A_REQ_CHOICE, choice);
  }

  // The next turn of this seat, whoever plays between; also a second one of his turn.
  TurnChoicePushMsg AwaitTurnOf(int seat) {
    RunUntil([&] {
      const auto& turns = heard[SERVER_MSG4A_NEXT_USERCHOICE];
      if (turns.size() <= seen_) return false;
      seen_ = turns.size();
      return Last<TurnChoicePushMsg>(SERVER_MSG4A_NEXT_USERCHOICE).opera_info().opera_seatid() ==
             seat;
    });
    return Last<TurnChoicePushMsg>(SERVER_MSG4A_NEXT_USERCHOICE);
  }

  static std::vector<int> CardsOf(const google::protobuf::RepeatedField<int>& cards) {
    return {cards.begin(), cards.end()};
  }

  // Each player's net of the game is its settlement and its links, and the settlement moves gold
  // between the players only.
  void ExpectSettled(const GameOverPushMsg& over,
                     const std::vector<UserThrowPokerPushMsg>& throws) {
    EXPECT_GE(over.show_time(), 12);
    std::map<int, int64_t> links;
    for (const UserThrowPokerPushMsg& thrown : throws) {
      links[thrown.seat_id()] += thrown.add_money();
      if (thrown.add_money() > 0) links[thrown.sub_seatid()] -= thrown.add_money();
    }
    int64_t settled = 0;
    for (const PlayerInfo& seated : over.player_info()) {
      const MoneyInfo& money = seated.money_info();
      settled += money.cur_addmoney();
      EXPECT_EQ(money.all_addmoney(), money.cur_addmoney() + links[seated.seat_id()]);
      EXPECT_EQ(seated.poker_data().poker_point(),
                ComparePoint(CardsOf(seated.poker_data().poker_data())));
      EXPECT_EQ(std::ranges::count(seated.poker_data().poker_data(), 0), 0);
    }
    EXPECT_EQ(settled, 0);
  }

  // The player enters on `seat`, the first game's cards stacked by seat; the bots never compare.
  void EnterAt(int seat, std::map<int, std::vector<int>> hands = {}, int banker = 0) {
    script.playerSeat = seat;
    script.banker = banker;
    script.botComparesAtMost = -1;
    if (!hands.empty()) script.hands.push_back(std::move(hands));
    Enter(GameType::Game4A);
  }

  Game4AScript& script = server.State<Game4AScript>();
  std::size_t seen_ = 0;
};

// The player takes on his first turn and compares on his second; the lowest hand from the caller
// on wins, and the caller who loses pays twice.
TEST_F(StandIn4A, DealsFromTheBankerAndPlaysAGameToTheCompare) {
  EnterAt(2, {}, 1);
  const auto sync = Last<LoginRoomSuccessRepMsg>(SERVER_MSG4A_LOGINROOM_SUCCESS);
  const int64_t ante = room()->ante();
  EXPECT_EQ(sync.room_config().game_id(), 7);
  EXPECT_EQ(sync.room_config().max_seatcnt(), 5);
  EXPECT_EQ(sync.room_config().room_ante(), ante);
  EXPECT_EQ(sync.room_config().min_money(), 10 * ante);
  EXPECT_EQ(sync.room_config().prop_price(), ante / 2);
  EXPECT_EQ(sync.room_config().slot_min(), ante);
  EXPECT_EQ(sync.player_info_size(), 5);
  EXPECT_FALSE(sync.has_opera_info());
  EXPECT_EQ(mySeat(), 2);
  const int64_t total = AllGold();

  const auto start = Await<StartGamePushMsg>(SERVER_MSG4A_GAME_START);
  EXPECT_EQ(start.room_info().bank_seatid(), 1);
  EXPECT_EQ(start.room_info().table_poker(), 52 - 25);
  ASSERT_EQ(start.player_info_size(), 5);
  for (const PlayerInfo& seated : start.player_info()) {
    const auto& cards = seated.poker_data().poker_data();
    ASSERT_EQ(cards.size(), 5);
    const bool isMine = seated.uid() == player.id;
    EXPECT_EQ(std::ranges::count(cards, 0), isMine ? 0 : 5);
    EXPECT_EQ(seated.poker_data().poker_point() > 0, isMine);
  }
  // No turn before the client has dealt.
  EXPECT_GE(RunUntil([&] { return Heard(SERVER_MSG4A_NEXT_USERCHOICE) > 0; }), 5.25);
  EXPECT_EQ(Last<TurnChoicePushMsg>(SERVER_MSG4A_NEXT_USERCHOICE).opera_info().opera_seatid(), 1);

  auto turn = AwaitTurnOf(2).opera_info();
  EXPECT_EQ(CardsOf(turn.btn_info()), (std::vector<int>{OPERA_TYPE_THROW, OPERA_TYPE_CHECK}));
  EXPECT_FALSE(turn.recommend_poker().empty());
  const int heap = static_cast<int>(room()->heap().size());
  Choose(OPERA_TYPE_CHECK);
  const auto taken = Last<DealPokerPushMsg>(SERVER_MSG4A_DEAL_CARDS);
  EXPECT_EQ(taken.seat_id(), 2);
  EXPECT_EQ(taken.table_poker(), heap - 1);
  EXPECT_EQ(taken.poker_data(), room()->HandOf(2).back());
  EXPECT_EQ(taken.poker_point(), ComparePoint(room()->HandOf(2)));
  turn = Last<TurnChoicePushMsg>(SERVER_MSG4A_NEXT_USERCHOICE).opera_info();
  EXPECT_EQ(turn.opera_seatid(), 2);
  EXPECT_EQ(CardsOf(turn.btn_info()), std::vector<int>{OPERA_TYPE_THROW});
  Choose(OPERA_TYPE_THROW, CardsOf(turn.recommend_poker()));
  EXPECT_EQ(std::ssize(room()->HandOf(2)), 6 - turn.recommend_poker_size());

  turn = AwaitTurnOf(2).opera_info();
  EXPECT_EQ(CardsOf(turn.btn_info()),
            (std::vector<int>{OPERA_TYPE_THROW, OPERA_TYPE_CHECK, OPERA_TYPE_VS}));
  std::vector<std::vector<int>> hands;
  for (int at = 2, step = 0; step < 5; ++step, at = (at + 1) % 5)
    hands.push_back(room()->HandOf(at));
  const int winner = (2 + CompareWinner(hands)) % 5;
  const int64_t stake = CompareType(room()->HandOf(winner)) != kPlainHand ? 2 * ante : ante;
  const int64_t before = player.gold.balance();
  Choose(OPERA_TYPE_VS);
  const auto over = Last<GameOverPushMsg>(SERVER_MSG4A_GAME_OVER);
  EXPECT_EQ(over.vs_seatid(), 2);
  ASSERT_EQ(over.player_info_size(), 5);
  ExpectSettled(over, HeardFrom<UserThrowPokerPushMsg>(SERVER_MSG4A_USER_THROW_CARDS, 0));
  for (const PlayerInfo& seated : over.player_info()) {
    const int seat = seated.seat_id();
    EXPECT_EQ(CardsOf(seated.poker_data().poker_data()), room()->HandOf(seat));
    const int64_t settled = seated.money_info().cur_addmoney();
    if (seat == winner) {
      EXPECT_EQ(settled, (winner == 2 ? 4 : 5) * stake);
    } else {
      EXPECT_EQ(settled, seat == 2 ? -2 * stake : -stake) << seat;
    }
    if (seat == 2) {
      EXPECT_EQ(player.gold.balance() - before, settled);
      EXPECT_EQ(seated.money_info().user_money(), player.gold.balance());
    }
  }
  EXPECT_EQ(AllGold(), total);
}

TEST_F(StandIn4A, WinsAGameByThrowingTheLastCard) {
  EnterAt(0, {{0, Cards("7h 7s 7c 7d 2h")}});
  const int64_t total = AllGold();
  const auto first = AwaitTurnOf(0).opera_info();
  EXPECT_EQ(CardsOf(first.recommend_poker()), Cards("7h 7s 7c 7d"));
  Choose(OPERA_TYPE_THROW, Cards("7h 7s 7c 7d"));
  AwaitTurnOf(0);
  Choose(OPERA_TYPE_THROW, Cards("2h"));
  const auto over = Last<GameOverPushMsg>(SERVER_MSG4A_GAME_OVER);
  EXPECT_TRUE(over.has_vs_seatid());
  EXPECT_EQ(over.vs_seatid(), -1);
  ExpectSettled(over, HeardFrom<UserThrowPokerPushMsg>(SERVER_MSG4A_USER_THROW_CARDS, 0));
  for (const PlayerInfo& seated : over.player_info()) {
    EXPECT_EQ(seated.money_info().cur_addmoney(),
              seated.seat_id() == 0 ? 4 * room()->ante() : -room()->ante());
  }
  EXPECT_EQ(room()->phase(), Game4ARoom::Phase::Over);
  EXPECT_EQ(AllGold(), total);
}

// A take is followed by a throw, whatever the hand holds: with three nines thrown, the player's
// take leaves him three cards, and his turn offers the throw alone; a second take is refused.
TEST_F(StandIn4A, AfterATakeTheTurnOffersOnlyTheThrow) {
  EnterAt(0, {{0, Cards("9h 9s 9c 3d 4h")}});
  AwaitTurnOf(0);
  Choose(OPERA_TYPE_THROW, Cards("9h 9s 9c"));
  auto turn = AwaitTurnOf(0).opera_info();
  EXPECT_EQ(CardsOf(turn.btn_info()),
            (std::vector<int>{OPERA_TYPE_THROW, OPERA_TYPE_CHECK, OPERA_TYPE_VS}));
  Choose(OPERA_TYPE_CHECK);
  ASSERT_EQ(room()->HandOf(0).size(), 3u);
  turn = Last<TurnChoicePushMsg>(SERVER_MSG4A_NEXT_USERCHOICE).opera_info();
  EXPECT_EQ(turn.opera_seatid(), 0);
  EXPECT_EQ(CardsOf(turn.btn_info()), std::vector<int>{OPERA_TYPE_THROW});
  Choose(OPERA_TYPE_CHECK);
  EXPECT_EQ(room()->HandOf(0).size(), 3u) << "one take a turn";
  Choose(OPERA_TYPE_VS);
  EXPECT_EQ(room()->phase(), Game4ARoom::Phase::Playing) << "no compare after a take";
}

// The banker takes a three and throws his kings; the player's king links, and the banker pays. What
// breaks the rules is refused, and the turn comes again.
TEST_F(StandIn4A, PaysALinkFromTheSeatBeforeAndRefusesWhatBreaksTheRules) {
  script.heaps.push_back(Cards("3c"));
  EnterAt(1, {{0, Cards("Kh Ks 2h 4h 5h")}, {1, Cards("Kc 9s 8c 6d 6h")}});
  const int64_t total = AllGold();
  const auto turn = AwaitTurnOf(1).opera_info();
  const auto banker = Last<UserThrowPokerPushMsg>(SERVER_MSG4A_USER_THROW_CARDS);
  EXPECT_EQ(Last<DealPokerPushMsg>(SERVER_MSG4A_DEAL_CARDS).poker_data(), 0);  // Not his to see.
  EXPECT_EQ(CardsOf(banker.poker_data()), Cards("Kh Ks"));
  EXPECT_EQ(std::ranges::count(banker.user_poker(), 0), 4);
  EXPECT_TRUE(banker.has_sub_seatid());
  EXPECT_EQ(banker.sub_seatid(), -1);
  EXPECT_EQ(banker.add_money(), 0);
  EXPECT_EQ(CardsOf(turn.recommend_poker()), Cards("Kc"));  // Not the sixes, which weigh more.

  const struct {
    int opera;
    const char* cards;
    int error;
  } kRefused[] = {
      {OPERA_TYPE_THROW, "", ERROR_INVALID_POKER_DATA},
      {OPERA_TYPE_THROW, "Kd", ERROR_INVALID_POKER_DATA},  // Not in the hand.
      {OPERA_TYPE_THROW, "6d 6d", ERROR_INVALID_POKER_DATA},
      {OPERA_TYPE_THROW, "9s 8c", ERROR_INVALID_POKER_DATA},
      {OPERA_TYPE_VS, "", ERROR_INVALID_DATA},    // Not on the first turn.
      {OPERA_TYPE_CALL, "", ERROR_INVALID_DATA},  // Not while the heap lasts.
      {OPERA_TYPE_UNKNOWN, "", ERROR_INVALID_DATA},
  };
  for (const auto& [opera, cards, error] : kRefused) {
    const std::size_t turns = Heard(SERVER_MSG4A_NEXT_USERCHOICE);
    Choose(opera, Cards(cards));
    EXPECT_EQ(LastError(), error) << opera << " " << cards;
    EXPECT_EQ(Heard(SERVER_MSG4A_NEXT_USERCHOICE), turns + 1);
  }
  EXPECT_EQ(Heard(SERVER_MSG4A_USER_THROW_CARDS), 1u);

  const int64_t mine = player.gold.balance();
  const int64_t bankers = room()->seats()[0]->gold.balance();
  Choose(OPERA_TYPE_THROW, Cards("Kc"));
  const auto link = Last<UserThrowPokerPushMsg>(SERVER_MSG4A_USER_THROW_CARDS);
  EXPECT_EQ(link.seat_id(), 1);
  EXPECT_EQ(link.add_money(), room()->ante());
  EXPECT_EQ(link.sub_seatid(), 0);
  EXPECT_EQ(link.poker_point(), ComparePoint(Cards("9s 8c 6d 6h")));
  EXPECT_EQ(player.gold.balance(), mine + room()->ante());
  EXPECT_EQ(room()->seats()[0]->gold.balance(), bankers - room()->ante());
  EXPECT_EQ(AllGold(), total);
}

TEST_F(StandIn4A, PlaysForAPlayerWhoseTimeRanOutUntilHeTakesItBack) {
  EnterAt(0, {{0, Cards("2h 4s 6c 8d Th")}});
  AwaitTurnOf(0);
  EXPECT_GE(RunUntil([&] { return Heard(SERVER_MSG4A_SYS_MANAGED_FLAG) > 0; }),
            script.turnSeconds - 0.5);
  const auto flag = Last<ChangeManageredStatusPushMsg>(SERVER_MSG4A_SYS_MANAGED_FLAG);
  EXPECT_EQ(flag.uid(), player.id);
  EXPECT_EQ(flag.status(), 1);
  // The weightiest card.
  EXPECT_EQ(CardsOf(Last<UserThrowPokerPushMsg>(SERVER_MSG4A_USER_THROW_CARDS).poker_data()),
            Cards("Th"));
  EXPECT_TRUE(room()->IsManaged(0));

  const auto throwOfMine = [&] {
    AwaitTurnOf(0);
    const double took = AwaitAnother(SERVER_MSG4A_USER_THROW_CARDS);
    EXPECT_EQ(Last<UserThrowPokerPushMsg>(SERVER_MSG4A_USER_THROW_CARDS).seat_id(), 0);
    return took;
  };
  EXPECT_LE(throwOfMine(), kManagedSeconds + 0.25);
  EXPECT_EQ(room()->HandOf(0).size(), 3u);

  // A table sync during a bot's turn, with the flag after it.
  const std::size_t flags = Heard(SERVER_MSG4A_SYS_MANAGED_FLAG);
  Enter(GameType::Game4A, room()->id());
  auto sync = Last<LoginRoomSuccessRepMsg>(SERVER_MSG4A_LOGINROOM_SUCCESS);
  EXPECT_EQ(sync.room_info().login_type(), LOGIN_TYPE_CONNECT_BACK);
  ASSERT_TRUE(sync.has_opera_info());
  EXPECT_EQ(sync.opera_info().opera_seatid(), room()->turn());
  EXPECT_TRUE(sync.opera_info().recommend_poker().empty());
  ASSERT_EQ(Heard(SERVER_MSG4A_SYS_MANAGED_FLAG), flags + 1);
  EXPECT_EQ(Last<ChangeManageredStatusPushMsg>(SERVER_MSG4A_SYS_MANAGED_FLAG).status(), 1);

  Ask(CLIENT_MSG4A_CANCLE_SYS_MANAGED);
  EXPECT_EQ(Last<ChangeManageredStatusPushMsg>(SERVER_MSG4A_SYS_MANAGED_FLAG).status(), 2);
  EXPECT_FALSE(room()->IsManaged(0));
  AwaitTurnOf(0);
  // The sync of his own turn: his hand, the others' as zeros, and his choices.
  Enter(GameType::Game4A, room()->id());
  sync = Last<LoginRoomSuccessRepMsg>(SERVER_MSG4A_LOGINROOM_SUCCESS);
  EXPECT_EQ(sync.opera_info().opera_seatid(), 0);
  EXPECT_EQ(sync.opera_info().btn_info_size(), 3);
  EXPECT_FALSE(sync.opera_info().recommend_poker().empty());
  EXPECT_EQ(sync.room_info().table_poker(), static_cast<int>(room()->heap().size()));
  for (const PlayerInfo& seated : sync.player_info()) {
    const auto cards = CardsOf(seated.poker_data().poker_data());
    if (seated.seat_id() == 0) {
      EXPECT_EQ(cards, room()->HandOf(0));
    } else {
      EXPECT_EQ(cards, std::vector<int>(room()->HandOf(seated.seat_id()).size(), 0));
    }
  }
  EXPECT_GE(AwaitAnother(SERVER_MSG4A_USER_THROW_CARDS), script.turnSeconds - 4);
  EXPECT_TRUE(room()->IsManaged(0));
}

// Taking his hands back during his own turn gives him the rest of it as a turn, which alone shows
// the client's buttons.
TEST_F(StandIn4A, ACancelDuringHisOwnTurnOffersTheRestOfIt) {
  EnterAt(0);
  AwaitTurnOf(0);
  const auto turn = TakeBackDuring<TurnChoicePushMsg>(
                        [&] { AwaitTurnOf(0); }, SERVER_MSG4A_SYS_MANAGED_FLAG,
                        CLIENT_MSG4A_CANCLE_SYS_MANAGED, SERVER_MSG4A_NEXT_USERCHOICE)
                        .opera_info();
  EXPECT_EQ(turn.opera_seatid(), 0);
  EXPECT_FALSE(turn.btn_info().empty());
  EXPECT_FALSE(turn.recommend_poker().empty());
  EXPECT_GT(turn.count_down(), 0);
}

// A second player takes a bot's seat between games; one who leaves in the middle of a game is
// played for to its end, pays or wins by it, and stands up after it.
TEST_F(StandIn4A, PlaysOnForAPlayerWhoLeavesDuringAGame) {
  script.playerSeat = 0;
  Enter(GameType::Game4A);
  Account& other = server.accounts().LogInSocial("second", "Ayu", 0);
  StandInPeer second(server, other);
  second.Enter(GameType::Game4A, room()->id());
  const int otherSeat = room()->SeatOf(other);
  ASSERT_NE(otherSeat, kNotSeated);
  EXPECT_EQ(Last<SomeoneStandUpPushMsg>(SERVER_MSG4A_SOMEONE_STANDUP).seat_id(), otherSeat);
  EXPECT_EQ(Last<SomeSitDownPushMsg>(SERVER_MSG4A_USER_SITDOWN).player_info().uid(), other.id);
  const int64_t total = AllGold();

  Await<StartGamePushMsg>(SERVER_MSG4A_GAME_START);
  const int64_t before = other.gold.balance();
  second.Ask(CLIENT_MSG4A_LEAVE_ROOM);
  EXPECT_EQ(second.Last<LeaveRoomRepMsg>(SERVER_MSG4A_REP_LEAVE_ROOM).money(), before);
  EXPECT_EQ(Game4ARoom::Of(server, other), nullptr);
  EXPECT_EQ(room()->SeatOf(other), otherSeat);
  const auto over = Await<GameOverPushMsg>(SERVER_MSG4A_GAME_OVER);
  ExpectSettled(over, HeardFrom<UserThrowPokerPushMsg>(SERVER_MSG4A_USER_THROW_CARDS, 0));
  bool played = false;
  for (const PlayerInfo& seated : over.player_info()) {
    if (seated.uid() != other.id) continue;
    played = true;
    EXPECT_EQ(other.gold.balance() - before, seated.money_info().all_addmoney());
  }
  EXPECT_TRUE(played);
  EXPECT_EQ(Last<SomeoneStandUpPushMsg>(SERVER_MSG4A_SOMEONE_STANDUP).uid(), other.id);
  EXPECT_EQ(room()->SeatOf(other), kNotSeated);
  EXPECT_EQ(AllGold(), total);

  // The last player to leave: the game is settled at once, as the room closes.
  Await<StartGamePushMsg>(SERVER_MSG4A_GAME_START);
  const int64_t everyone = AllGold() - room()->house().balance();
  Ask(CLIENT_MSG4A_LEAVE_ROOM);
  EXPECT_EQ(room(), nullptr);
  const GameStat stat = GetGameData(ReadGameStats(player.rounds), GameType::Game4A).value();
  EXPECT_EQ(stat.won_times + stat.lost_times, 2);
  EXPECT_EQ(AllGold(), everyone);
}

// Many games with the bots and the server playing for the player: the banker moves on, every turn
// offers one to three choices, every link is paid by the seat before, and no gold is made or lost.
TEST_F(StandIn4A, KeepsEveryCoinOverManyGames) {
  script.turnSeconds = 2;
  Enter(GameType::Game4A);
  const int64_t total = AllGold();
  int banker = -1;
  int links = 0;
  int compared = 0;
  for (int game = 0; game < 10; ++game) {
    SCOPED_TRACE(game);
    AwaitNextGame<StartGamePushMsg>(SERVER_MSG4A_GAME_START, game, k4ABetweenSeconds, banker);
    const std::size_t firstThrow = Heard(SERVER_MSG4A_USER_THROW_CARDS);
    const std::size_t firstTurn = Heard(SERVER_MSG4A_NEXT_USERCHOICE);
    const auto over = Await<GameOverPushMsg>(SERVER_MSG4A_GAME_OVER);
    if (over.vs_seatid() >= 0) ++compared;
    const auto throws = HeardFrom<UserThrowPokerPushMsg>(SERVER_MSG4A_USER_THROW_CARDS, firstThrow);
    ExpectSettled(over, throws);
    for (const UserThrowPokerPushMsg& thrown : throws) {
      EXPECT_TRUE(IsOneThrow(CardsOf(thrown.poker_data())));
      if (thrown.add_money() == 0) {
        EXPECT_EQ(thrown.sub_seatid(), -1);
        continue;
      }
      ++links;
      EXPECT_EQ(thrown.sub_seatid(), (thrown.seat_id() + 4) % 5);
      EXPECT_LE(thrown.add_money(), room()->ante());
    }
    for (const auto& turn : HeardFrom<TurnChoicePushMsg>(SERVER_MSG4A_NEXT_USERCHOICE, firstTurn)) {
      const auto buttons = CardsOf(turn.opera_info().btn_info());
      EXPECT_GE(buttons.size(), 1u);
      EXPECT_LE(buttons.size(), 3u);
      EXPECT_EQ(buttons.front(), OPERA_TYPE_THROW);
    }
    EXPECT_EQ(AllGold(), total);
  }
  EXPECT_GT(links, 0);
  EXPECT_GT(compared, 0);
}

TEST_F(StandIn4A, StandsUpAPlayerWhoCannotPayAndChatsOnTheTablesIds) {
  script.playerSeat = 3;
  Enter(GameType::Game4A);
  const int64_t total = AllGold();
  ChatMsgPushMsg line;
  line.set_chat_msg("{}");
  Ask(CLIENT_MSG4A_USER_CHAT, line);
  EXPECT_EQ(Last<ChatMsgPushMsg>(CLIENT_MSG4A_USER_CHAT).chat_msg(), "{}");
  GivePropReqMsg prop;
  prop.set_prop_id(2);
  prop.set_prop_cnt(1);
  prop.set_dest_uid(room()->seats().at(1)->id);
  prop.set_dest_seatid(1);
  Ask(CLIENT_MSG4A_REQUEST_FACEPROP, prop);
  EXPECT_EQ(Last<UserGivePropPushMsg>(SERVER_MSG4A_REP_FACEPROP).dest_seatid(), 1);
  EXPECT_EQ(room()->house().balance(), room()->ante() / 2);
  EXPECT_EQ(AllGold(), total);

  player.gold.Set(room()->leastMoney() - 1);
  const auto start = Await<StartGamePushMsg>(SERVER_MSG4A_GAME_START);
  EXPECT_EQ(Last<SomeoneStandUpPushMsg>(SERVER_MSG4A_SOMEONE_STANDUP).uid(), player.id);
  EXPECT_EQ(mySeat(), kNotSeated);
  ASSERT_EQ(start.player_info_size(), 4);
  for (const PlayerInfo& seated : start.player_info()) EXPECT_NE(seated.uid(), player.id);
}

}  // namespace
}  // namespace meja::standin
