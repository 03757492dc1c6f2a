// The stand-in's betting tables, played over its commands with no client.
#include <gtest/gtest.h>

#include <algorithm>

#include "Net/GameServerCmd.h"
#include "Net/Proto/ProxyServer.pb.h"
#include "Net/Proto/RoomServer99.pb.h"
#include "Net/Proto/RoomServerPoker.pb.h"
#include "StandInPeer.h"
#include "standin/Tables/BettingTable.h"
#include "standin/Tables/HoldemHands.h"
#include "standin/Tables/Matches.h"
#include "standin/Tables/QiuQiuHands.h"

namespace meja::standin {
namespace {

using namespace GameServerCmd;
using namespace game99;

// Copies a repeated message field into a plain vector, so that it can be compared whole with the
// vector that Cards() or a literal gives.
template <class List>
std::vector<int> AsVector(const List& list) {
  return {list.begin(), list.end()};
}

// The base order matters: RichWorld has to be built before StandInPeer, whose constructor is
// handed server and player. The members below read both as well, and bases are ready before
// members. The helpers take their command numbers from table()->facts(), so one helper serves both
// games, but the player has to be at a table when they are called.
class StandInTables : public testing::Test, protected RichWorld, public StandInPeer {
 protected:
  StandInTables() : StandInPeer(server, player) {}

  void Register(GameType game) {
    SNGPlayReqMsg request;
    request.set_game_id(GameId(game));
    request.set_game_level(2);
    Ask(SNG_Play_Req, request);
  }

  void Choose(int type, int64_t amount = 0) {
    UserChoiceReqMsg choice;
    choice.set_opera_type(type);
    choice.set_opera_money(amount);
    Ask(table()->facts().choice, choice);
  }

  void SitAt(int seat, int64_t carry) {
    UserSitDownReqMsg request;
    request.set_seat_id(seat);
    request.set_carry_money(carry);
    Ask(table()->facts().sit, request);
  }

  // Turns of other seats are pushed too and are dropped here. A fresh message has uid 0, so at
  // least one push is awaited for a player with any other id.
  TurnChoicePushMsg AwaitOwnTurn() {
    TurnChoicePushMsg turn;
    while (turn.uid() != player.id) turn = Await<TurnChoicePushMsg>(table()->facts().turn);
    return turn;
  }

  // Presses one of the buttons that are offered, as a client would send it.
  void PressAnyButton() {
    if (!table()) return;
    // Asks the table for the current offer rather than a push heard earlier, so it can run on each
    // step. An empty list means there is nothing to press now.
    const TurnChoicePushMsg turn = table()->TurnFor(player);
    if (turn.opera_info().empty()) return;
    ASSERT_EQ(turn.opera_info_size(), 6);
    // Half of the draws go straight to slot 1, check or call, and the second draw can land there
    // too. Folds and raises stay rarer, so hands tend to reach later rounds.
    const int index = random.Int(0, 1) == 0 ? 1 : random.Int(0, 5);
    const OperaInfo& slot = turn.opera_info(index);
    if (slot.show_flag() != SHOW_FLAG_ENABLE) return;
    if (index == 0) return Choose(OPERA_TYPE_GIVEUP);
    // Sends the top of the slot's range. For a slot that runs from 1'000 to 49'000 that puts in
    // everything the seat has left.
    if (index > 1) return Choose(OPERA_TYPE_RAISE, slot.max_opermoney());
    // Slot 1 serves as both check and call, and its content tells which one is on offer. The
    // operation sent has to match it.
    Choose(slot.show_content() == SHOW_CONT_CHECK ? OPERA_TYPE_CHECK : OPERA_TYPE_CALL,
           slot.min_opermoney());
  }

  // With what has gone to the house.
  int64_t AllGold() {
    int64_t gold = 0;
    for (const Account& account : server.accounts().all()) {
      gold += account.gold.balance();
      for (const Ledger::Entry& entry : account.gold.entries()) {
        // Tips and props are booked as negative amounts, so subtracting one adds it back: an entry
        // of -500 raises the sum by 500. Without this the total would shrink with each tip.
        if (entry.reason == "tip" || entry.reason == "prop") gold -= entry.amount;
      }
    }
    return gold;
  }

  // Looked up anew on each call, and null once the player has no table, as after being sent out or
  // when a match ends. Don't keep the pointer across steps.
  BettingTable* table() { return BettingTable::Of(server, player); }

  // A reference into the server's own state, so a change in the middle of a test reaches a table
  // that is already running.
  TableScript& script = server.State<TableScript>();
  // Read while the fixture is built, before a test can spend anything.
  const int64_t startGold = player.gold.balance();
  Random random{7};
};

TEST_F(StandInTables, PlaysAQiuQiuHandWithASidePotAndThePlayersOwnPairing) {
  script.Calm({2, 5});
  // The short stack makes the side pot. The player puts in 11'000 and seat 5 matches it, while
  // seat 2 stops at 4'000: the main pot is 3 x 4'000 = 12'000 and the side pot 2 x 7'000 = 14'000.
  script.chips = {{2, 4'000}, {5, 50'000}};
  // Pips are added in pairs and only the last digit counts. The player's 1, 12, 7 and 7 give 9 and
  // 8 (12+7, 1+7) or 4 and 3 (7+7, 1+12). Seat 2 holds four sixes. Seat 5 has 4, 5, 10 and 10, so
  // 9 and 0 or 5 and 4: either loses to the player's best pairing and beats the worst.
  script.hands.push_back({.cards = {{0, {Tile(0, 1), Tile(6, 6), Tile(2, 5), Tile(3, 4)}},
                                    {2, {Tile(0, 6), Tile(1, 5), Tile(2, 4), Tile(3, 3)}},
                                    {5, {Tile(0, 4), Tile(0, 5), Tile(4, 6), Tile(5, 5)}}},
                          .button = 5});
  Enter(GameType::Game99);
  const auto start = Await<StartGamePushMsg>(SERVER_MSG99_GAME_START);
  EXPECT_EQ(start.room_money(), 3'000);
  EXPECT_EQ(start.player_info(0).poker_data_size(), 3);
  EXPECT_EQ(start.player_info(0).user_money(), startGold - 1'000);
  // Another seat's tiles are sent as a count with no faces.
  EXPECT_EQ(start.player_info(1).poker_cnt(), 3);
  EXPECT_TRUE(start.player_info(1).poker_data().empty());

  const TurnChoicePushMsg turn = AwaitOwnTurn();
  EXPECT_EQ(turn.opera_info(1).show_content(), SHOW_CONT_CHECK);
  EXPECT_EQ(turn.opera_info(4).show_content(), SHOW_CONT_RAISE);
  EXPECT_EQ(turn.opera_info(4).min_opermoney(), 1'000);
  EXPECT_EQ(turn.opera_info(4).max_opermoney(), 49'000);
  // One below the minimum. The refusal must leave the turn open, since the valid raise follows
  // without a new turn push.
  Choose(OPERA_TYPE_RAISE, 999);
  EXPECT_EQ(LastError(), ERROR_INVALID_DATA);
  Choose(OPERA_TYPE_RAISE, 10'000);

  const auto deal = Await<DealPokerPushMsg>(SERVER_MSG99_DEAL_CARDS);
  // The fourth tile comes only after the first betting round, in the order the script lists it.
  EXPECT_EQ(deal.last_poker(), Tile(3, 4));
  EXPECT_EQ(deal.poker_type(), 9);
  AwaitOwnTurn();
  Choose(OPERA_TYPE_CHECK);
  EXPECT_EQ(Await<BeginAdjustPointPushMsg>(SERVER_MSG99_BEGIN_ADJUST_PT).seat_id_size(), 3);
  // From nine and eight down to four and three, which loses the side pot.
  Ask(CLIENT_MSG99_REQUEST_CHANGE_PT);
  // Two of the three pairings make nine and eight, as the 1 can go with either seven, so a second
  // press is needed to reach four and three.
  Ask(CLIENT_MSG99_REQUEST_CHANGE_PT);
  EXPECT_EQ(Last<ChangePointRepMsg>(SERVER_MSG99_REPOND_CHANGE_PT).poker_type(), 4);
  Ask(CLIENT_MSG99_AFFIRM_PT);

  const auto over = Await<GameOverPushMsg>(SERVER_MSG99_GAME_OVER);
  ASSERT_EQ(over.pond_info_size(), 2);
  EXPECT_EQ(over.pond_info(0).area_money(), 12'000);
  EXPECT_EQ(over.pond_info(0).split_info(0).seat_id(), 2);
  EXPECT_EQ(over.pond_info(1).area_money(), 14'000);
  EXPECT_EQ(over.pond_info(1).split_info(0).seat_id(), 5);
  EXPECT_EQ(over.user_info(1).poker_type(), kSixDevils);
  // The ante of 1'000 and the raise of 10'000 are both lost, as neither pot goes to the player.
  EXPECT_EQ(over.user_info(0).all_money(), startGold - 11'000);
  Ask(Logout_Room_Req);
  EXPECT_EQ(Last<poker::LeaveRoomRepMsg>(SERVER_MSG99_REP_LEAVE_ROOM).money(), startGold - 11'000);
}

TEST_F(StandInTables, PlaysAHoldemHandAndSyncsAPlayerWhoComesBack) {
  script.Calm({1, 2});
  // Seat 1 can cover only 5'000 of the 20'000 raise. The main pot is 3 x 5'000 = 15'000 and goes
  // to its three aces. The side pot is 2 x 15'000 = 30'000 and goes to the player's three kings.
  script.chips = {{1, 5'000}, {2, 300'000}};
  script.hands.push_back({.cards = {{0, Cards("Kh Ks")}, {1, Cards("Ah As")}, {2, Cards("3c 8d")}},
                          .board = Cards("Ad Kc 7s 2h 9d"),
                          .button = 0});
  Enter(GameType::GamePoker);
  const TurnChoicePushMsg turn = AwaitOwnTurn();
  EXPECT_EQ(turn.call_money(), 2'000);
  EXPECT_EQ(turn.opera_info(5).min_opermoney(), 4'000);
  Choose(OPERA_TYPE_RAISE, 20'000);
  AwaitOwnTurn();

  server.Disconnect(*this);
  // The turn clock runs on while the player is away, and the sync below shows the 10 seconds that
  // remain.
  server.Advance(5);
  Connect();
  // The lobby login names the room the player still belongs to, and entering by that id leads back
  // to the same hand.
  Enter(GameType::GamePoker, Last<LoginLobbySuccessRepMsg>(Login_Game_Res).room_id());
  const auto sync = Last<poker::LoginRoomSuccessRepMsg>(poker::SERVER_MSGPOKER_LOGINROOM_SUCCESS);
  EXPECT_EQ(AsVector(sync.poker_data()), Cards("Ad Kc 7s"));
  EXPECT_EQ(sync.count_down(), 10);
  EXPECT_EQ(sync.opera_info_size(), 6);
  EXPECT_EQ(sync.pond_info(1).area_money(), 30'000);
  // In this game the whole carry of 200'000 is out of the gold: 180'000 is still at the seat and
  // 20'000 is in the pots.
  EXPECT_EQ(sync.user_info(0).user_money(), startGold - 200'000);
  EXPECT_EQ(sync.user_info(0).carry_money(), 180'000);
  EXPECT_EQ(sync.user_info(0).poker_type(), kThreeOfAKind);
  // Zeros stand for the two hidden cards, so the sync doesn't reveal another player's hand.
  EXPECT_EQ(AsVector(sync.user_info(1).poker_data()), (std::vector{0, 0}));

  // Three turns run out; each is checked, and the player is sent out after the hand.
  const auto over = Await<poker::GameOverPushMsg>(poker::SERVER_MSGPOKER_GAME_OVER);
  ASSERT_EQ(over.user_info_size(), 3);
  EXPECT_EQ(over.user_info(0).add_money(), 10'000);
  EXPECT_TRUE(std::ranges::is_permutation(over.user_info(0).best_poker(), Cards("Ah As Ad Kc 9d")));
  EXPECT_EQ(over.user_info(1).user_info().uid(), player.id);
  EXPECT_EQ(over.user_info(1).split_info(0).area_id(), 1);
  EXPECT_EQ(over.user_info(2).add_money(), -20'000);
  // The player put in 20'000 and took the side pot of 30'000. The carry has gone back to the gold
  // by now, leaving a gain of 10'000.
  EXPECT_EQ(Await<TickoutRoomPushMsg>(Kickout_Room_Push).user_money(), startGold + 10'000);
  EXPECT_EQ(table(), nullptr);
}

// The player folds at once, so that only the calm bots play on to the result.
TEST_F(StandInTables, WaitsTheRestThatItIsGivenBetweenAResultAndTheNextDeal) {
  script.Calm({2, 5});
  Enter(GameType::Game99);
  const auto pause = [&] {
    AwaitOwnTurn();
    Choose(OPERA_TYPE_GIVEUP);
    Await<GameOverPushMsg>(SERVER_MSG99_GAME_OVER);
    // Counted after the result, so only a deal that follows it ends the wait.
    const std::size_t starts = heard[SERVER_MSG99_GAME_START].size();
    return RunUntil([&] { return heard[SERVER_MSG99_GAME_START].size() > starts; });
  };
  const double usual = pause();
  script.restSeconds = 6;
  // Both pauses contain the same fixed time, which the subtraction removes, leaving the 6 seconds.
  // Time moves in steps, hence the tolerance of one step.
  EXPECT_NEAR(pause() - usual, 6, kStep);
}

TEST_F(StandInTables, ChecksWhoSitsAndChargesForPropsAndTips) {
  script.Calm({1});
  // The player has to stay on their feet for the tip to be refused, and with no hands dealt only
  // props and tips move the gold.
  script.autoSit = script.dealing = false;
  Enter(GameType::Game99);
  Ask(CLIENT_MSG99_REQUEST_TIP);
  EXPECT_EQ(LastError(), ERROR_TIPS_MUST_SITDOWN);
  // Seat 1 is held by the bot. The last two rows lie one below 20'000 and one above 200'000, just
  // past the limits on the carry.
  for (const auto& [seat, carry, error] : {std::tuple{7, 50'000, ERROR_INVALID_SEAT_ID},
                                           {1, 50'000, ERROR_SEAT_NOT_EMPTY},
                                           {3, 19'999, ERROR_SITDOWN_LESS_MONEY},
                                           {3, 200'001, ERROR_SITDOWN_MORE_MONEY}}) {
    SitAt(seat, carry);
    EXPECT_EQ(LastError(), error);
  }
  SitAt(3, 50'000);
  EXPECT_EQ(Last<SomeSitDownPushMsg>(SERVER_MSG99_USER_SITDOWN).user_info().carry_money(), 50'000);

  GivePropReqMsg prop;
  prop.set_dest_uid(table()->seats()[1].who->id);
  for (const auto& [id, count] : {std::pair{2, 5}, {9, 10}, {2, -5}}) {
    prop.set_prop_id(id);
    prop.set_prop_cnt(count);
    Ask(CLIENT_MSG99_REQUEST_FACEPROP, prop);
  }
  // Three requests but two replies: a negative count must not go through, as it would turn the
  // charge into a gain.
  EXPECT_EQ(heard[SERVER_MSG99_REP_FACEPROP].size(), 2u);
  Ask(CLIENT_MSG99_REQUEST_TIP);
  EXPECT_EQ(Last<UserGiveTipsPushMsg>(SERVER_MSG99_USER_GIVE_TIP).user_money(), startGold - 3'500);
  for (const int command : {int{CLIENT_MSG99_USER_CHAT}, MsgSync_Req, Update_MsgSync_Req}) {
    Ask(command, "as sent");
    // The body isn't a valid message on purpose: these commands come back byte for byte under
    // their own number.
    EXPECT_EQ(heard[command], std::vector<std::string>{"as sent"});
  }
}

TEST_F(StandInTables, TopsUpAnEmptyCarryUntilTheGoldIsSpentElsewhere) {
  script.Calm({1});
  script.chips = {{0, 500}};
  Enter(GameType::Game99);
  EXPECT_EQ(Await<AutoCaryyMoneyPushMsg>(SERVER_MSG99_AUTO_CARRY).carry_money(), 99'500);
  player.gold.Set(300);
  // The carry in this game is still part of the gold, so a bet is capped by the smaller of the
  // two, here the 300 left.
  EXPECT_EQ(AwaitOwnTurn().opera_info(4).max_opermoney(), 300);
  Choose(OPERA_TYPE_GIVEUP);
  EXPECT_EQ(Await<SomeoneStandUpPushMsg>(SERVER_MSG99_SOMEONE_STANDUP).uid(), player.id);
  Enter(GameType::Game99);
  EXPECT_EQ(LastError(), ERROR_LOGIN_LESS_MONEY);
}

TEST_F(StandInTables, KeepsAllGoldOverManyHandsWhileThePlayerComesAndGoes) {
  const int64_t gold = AllGold();
  for (const auto& [game, gameOver] :
       {std::pair<GameType, int>{GameType::Game99, SERVER_MSG99_GAME_OVER},
        {GameType::GamePoker, poker::SERVER_MSGPOKER_GAME_OVER}}) {
    Enter(game);
    RunUntil(
        [&] {
          PressAnyButton();
          // One draw decides all three events. Coming back and standing up are rare, while a
          // player without a seat takes the first empty one on any draw below 100, so little time
          // is spent standing.
          const int whim = random.Int(0, 1500);
          if (whim == 0) Enter(game);
          if (whim == 1) Ask(table()->facts().standUp);
          if (whim < 100 && !table()->SeatOf(player)) {
            SitAt(std::ranges::find(table()->seats(), nullptr, &Seat::who)->id, 60'000);
          }
          return heard[gameOver].size() == 150;
        },
        20'000);
    // Leaves in the middle of a hand, when bets are on the table, which is where gold could get
    // lost or be counted twice.
    RunUntil([&] { return table()->isPlaying(); });
    Ask(Logout_Room_Req);
    EXPECT_EQ(AllGold(), gold);
  }
  // Guards against an empty pass: the total would also hold if the player had never won or lost
  // anything.
  EXPECT_NE(player.gold.balance(), startGold);
  for (const std::string& body : heard[Error_Message_Push]) {
    ErrorPushMsg error;
    error.ParseFromString(body);
    EXPECT_EQ(error.error_code(), ERROR_LESS_MONEY_STANDUP);
  }
}

TEST_F(StandInTables, PlaysAMatchToItsEndWithOnlyFeesAndPrizesInTheLedger) {
  const int64_t gold = AllGold();
  for (const GameType game : {GameType::Game99Sng, GameType::GamePokerSng}) {
    // Index 1 is the level 2 that Register asks for.
    const MatchKind kind = MatchList(game)[1];
    const int64_t before = player.gold.balance();
    Register(game);
    RunUntil([&] { return table() != nullptr; });
    EXPECT_EQ(Last<SngMatchMsg>(SngMatchingMsg_Push).match_cnt(), kind.players);
    // Taken as a copy because the table is gone when the numbers are needed for the result and the
    // leave reply.
    const GameFacts facts = table()->facts();
    RunUntil(
        [&] {
          if (!table()) return true;
          PressAnyButton();
          int64_t chips = table()->Total();
          for (const Seat& seat : table()->seats()) chips += seat.chips;
          // Pot and seats together must hold the starting chips at each step, also in the middle
          // of a betting round.
          EXPECT_EQ(chips, kind.chips * kind.players);
          return false;
        },
        900);

    const auto over = Last<sng::SngOver>(facts.matchOver);
    EXPECT_EQ(over.match_over(), 1);
    EXPECT_EQ(over.reward().total_chips(), before - kind.fee + kind.PrizeFor(over.rank_num()).gold);
    const MatchResult& result = server.State<MatchResults>().finished.back();
    ASSERT_EQ(std::ssize(result.places), kind.players);
    // Places are stored from first to last with no shared ranks, which is why rank - 1 finds the
    // player below.
    for (int i = 0; i < kind.players; ++i) EXPECT_EQ(result.places[i].rank, i + 1);
    EXPECT_EQ(result.places[over.rank_num() - 1].playerId, player.id);
    EXPECT_EQ(AllGold(), gold);

    Ask(Logout_Room_Req);
    EXPECT_EQ(Last<poker::LeaveRoomRepMsg>(facts.leaveReply).money(), over.reward().total_chips());
    Enter(game, result.id);
    EXPECT_EQ(LastError(), ERROR_ROOM_HAS_CLOSE);
  }
}

TEST_F(StandInTables, ChargesOnlyForAMatchThatStartsAndPlaysForAnIdlePlayer) {
  const int64_t gold = AllGold();
  Register(GameType::GamePokerSng);
  Register(GameType::Game99Sng);
  EXPECT_EQ(player.gold.balance(), startGold);
  Ask(CancelMatch_Req);
  EXPECT_EQ(heard[CancelMatch_Res].size(), 1u);
  Register(GameType::Game99Sng);
  server.Disconnect(*this);
  server.Advance(5);
  EXPECT_EQ(player.gold.balance(), startGold);

  Connect();
  // The gold goes elsewhere while the table fills.
  Register(GameType::Game99Sng);
  // One short of the 20'000 fee. The fee is taken only when the match starts, so the shortfall
  // shows up then and no table is opened.
  player.gold.Set(19'999);
  EXPECT_EQ(Await<ErrorPushMsg>(Error_Message_Push).error_code(), ERROR_LOGIN_LESS_MONEY);
  EXPECT_EQ(table(), nullptr);
  player.gold.Set(startGold);

  script.Calm({});
  Register(GameType::Game99Sng);
  // No button is pressed, so the table takes over the player's turns and reports status 1.
  // Cancelling gives them back with status 2.
  EXPECT_EQ(Await<ChangeManageredStatusPushMsg>(Change_ManageredStatus_Push).status(), 1);
  EXPECT_EQ(player.gold.balance(), startGold - 20'000);
  Ask(User_CancelManagered_Req);
  EXPECT_EQ(Last<ChangeManageredStatusPushMsg>(Change_ManageredStatus_Push).status(), 2);
  EXPECT_EQ(Await<MatchRiseBlind>(SERVER_MSG99_MATCH_RISE_BLIND).room_ante(), 2'500'000);
  // The raised ante has to apply from the next hand dealt.
  EXPECT_EQ(Await<StartGamePushMsg>(SERVER_MSG99_GAME_START).room_ante(), 2'500'000);
  Ask(CancelMatch_Req);
  EXPECT_EQ(LastError(), ERROR_FORBID_CANCLE_IN_MATCH);
  Ask(Logout_Room_Req);
  // Leaving gives up the match, so the player comes last, and the result is already filed when the
  // request returns.
  EXPECT_EQ(server.State<MatchResults>().finished.back().places.back().playerId, player.id);
  EXPECT_EQ(AllGold(), gold);
}

}  // namespace
}  // namespace meja::standin
