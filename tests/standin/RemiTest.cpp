// The stand-in's Remi rooms, played over their commands with no client.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "Net/Proto/RoomServerRemi.pb.h"
#include "StandInPeer.h"
#include "standin/Tables/RemiRoom.h"

namespace meja::standin {
namespace {

using namespace remi;
using GameServerCmd::Change_ManageredStatus_Push;
using GameServerCmd::Player_StandUp_Push;

// These go into Card as its first argument. The expected orders below rely on S < H < D < C, for
// example when Card(S, 2) sorts before Card(H, 2) although the ranks are equal.
constexpr int S = 1, H = 2, D = 3, C = 4;  // The four suits, in code order.

// Keeps the order of the message and any repeats. A card whose face is hidden from the receiver
// arrives as code 0, so the tests count zeros in this list to learn how many cards were hidden.
std::vector<int> CodesOf(const PokerData& data) {
  std::vector<int> codes;
  for (const CardInfo& card : data.card_info()) codes.push_back(card.card_data());
  return codes;
}

// Runs each hand through FindMelds, IsWinningHand and SpareCards, so that the three have to agree.
// Covering seven or eight of eight cards wins. Six of seven does not, though only one card is
// spare, and neither does six of eight.
TEST(RemiRules, FindsTheTwoMeldsThatCoverTheMostCards) {
  const struct {
    std::vector<int> hand;
    int covered;
    bool wins;
  } kCases[] = {
      // A run and a set, and a card that fits neither: seven are not a hand that may win.
      {{Card(S, 2), Card(S, 3), Card(S, 4), Card(H, 9), Card(D, 9), Card(C, 9), Card(H, 13)},
       6,
       false},
      // Four of a rank and a run: seven of eight.
      {{Card(S, 2), Card(S, 3), Card(S, 4), Card(H, 9), Card(D, 9), Card(C, 9), Card(S, 9),
        Card(H, 13)},
       7,
       true},
      {{Card(S, 10), Card(S, 11), Card(S, 12), Card(S, 13), Card(S, 14), Card(H, 5), Card(D, 5),
        Card(C, 5)},
       8,
       true},
      // One long run counts as two.
      {{Card(D, 2), Card(D, 3), Card(D, 4), Card(D, 5), Card(D, 6), Card(D, 7), Card(D, 8),
        Card(D, 9)},
       8,
       true},
      // The ace comes only after the king.
      {{Card(S, 14), Card(S, 2), Card(S, 3), Card(H, 5), Card(D, 5), Card(C, 5), Card(D, 9),
        Card(D, 11)},
       3,
       false},
      // The seven of spades serves the run or the set, not both.
      {{Card(S, 5), Card(S, 6), Card(S, 7), Card(H, 7), Card(D, 7), Card(C, 2), Card(C, 9),
        Card(H, 12)},
       3,
       false},
      {{Card(S, 5), Card(S, 6), Card(S, 7), Card(S, 8), Card(H, 8), Card(D, 8), Card(C, 2),
        Card(C, 3)},
       6,
       false},
      {{}, 0, false},
  };
  for (const auto& [hand, covered, wins] : kCases) {
    const RemiMelds melds = FindMelds(hand);
    EXPECT_EQ(melds.covered(), covered) << testing::PrintToString(hand);
    EXPECT_EQ(IsWinningHand(hand), wins) << testing::PrintToString(hand);
    // The cards outside both melds are the spare ones: a hand of eight with seven covered has one,
    // and the empty hand has 0 - 0 = 0. std::ssize keeps the subtraction signed.
    EXPECT_EQ(SpareCards(hand), std::ssize(hand) - covered);
    // The set drops repeats, so a card put into both melds shows up as a missing one: a run and a
    // set of three that shared Card(S, 7) would leave five distinct codes, not six.
    std::set<int> marked(melds.first.begin(), melds.first.end());
    marked.insert(melds.second.begin(), melds.second.end());
    EXPECT_EQ(std::ssize(marked), covered) << "the melds share a card";
  }
  const RemiMelds melds = FindMelds(kCases[0].hand);
  // Mark 0 stands for a card in neither meld, here the king that is left beside the run of spades
  // and the set of nines.
  EXPECT_EQ(melds.MarkOf(Card(H, 13)), 0);
  EXPECT_NE(melds.MarkOf(Card(S, 3)), melds.MarkOf(Card(D, 9)));
  // The melds carry the marks 1 and 2, but either may be found first. The sum is 1 + 2 = 3 in both
  // cases, so the check does not depend on which meld comes first.
  EXPECT_EQ(melds.MarkOf(Card(S, 2)) + melds.MarkOf(Card(C, 9)), 3);

  const std::vector<int> hand = {Card(H, 3), Card(S, 14), Card(S, 2), Card(H, 2)};
  // By value the rank decides and the suit breaks ties, so the two of spades stands before the two
  // of hearts and the ace, rank 14, comes last.
  EXPECT_EQ(Ordered(hand, RemiOrder::ByValue),
            (std::vector<int>{Card(S, 2), Card(H, 2), Card(H, 3), Card(S, 14)}));
  // By sequence the suit decides and the rank follows, which puts the ace of spades ahead of the
  // two of hearts. The ace still ranks highest within its suit.
  EXPECT_EQ(Ordered(hand, RemiOrder::BySequence),
            (std::vector<int>{Card(S, 2), Card(S, 14), Card(H, 2), Card(H, 3)}));
  EXPECT_EQ(FullDeck().size(), 52u);
  EXPECT_TRUE(std::ranges::all_of(FullDeck(), IsCard));
  // The limits of a valid code: 0 is kept for hidden cards and for "no card", suits end at 4 and
  // ranks at the ace, 14.
  EXPECT_FALSE(IsCard(0));
  EXPECT_FALSE(IsCard(Card(5, 2)));
  EXPECT_FALSE(IsCard(Card(S, 15)));
}

TEST(RemiRules, ThrowsTheCardThatKeepsTheMeldsAndTakesADiscardThatAddsToOne) {
  const std::vector<int> hand = {Card(S, 2), Card(S, 3), Card(S, 4),  Card(H, 9),
                                 Card(D, 9), Card(C, 9), Card(H, 13), Card(C, 4)};
  // The run 2-3-4 of spades and the three nines cover six cards, which leaves the king of hearts
  // and the four of clubs to choose from. The second argument is a card that must not be thrown,
  // and 0 forbids none.
  EXPECT_EQ(CardToThrow(hand, 0), Card(H, 13));
  EXPECT_EQ(CardToThrow(hand, Card(H, 13)), Card(C, 4));  // Not the card just taken.
  // The four of spades completes 2-3-4 in one suit. The four of hearts has the right rank but the
  // wrong suit for that run, and no other four is there to start a set.
  EXPECT_TRUE(IsWorthTaking({Card(S, 2), Card(S, 3), Card(H, 9)}, Card(S, 4)));
  EXPECT_FALSE(IsWorthTaking({Card(S, 2), Card(S, 3), Card(H, 9)}, Card(H, 4)));
}

// Drives one player's side of a Remi table. The script has to be filled in before Enter, since
// seat, banker, hands and draw pile are settled from there on. The helpers send requests, let time
// run and read back the messages heard.
class StandInRemi : public StandInRoomTest<RemiRoom> {
 protected:
  StandInRemi() {
    script.chatter = false;
    script.thinkSeconds = 1;
  }

  // The pile is PAIDUI_TYPE_NEW for the draw pile or PAIDUI_TYPE_QI for the last discard. Nothing
  // is checked here: a refusal shows in LastError, and a draw that was accepted shows in the
  // broadcast.
  void Draw(int pile) {
    GetCardReq ask;
    ask.set_paidui_type(pile);
    Ask(CLIENT_MSG_REMI_REQ_GET_CARD, ask);
  }
  void Throw(int card) {
    PushCardReq ask;
    ask.set_push_card(card);
    Ask(CLIENT_MSG_REMI_REQ_PUSH_CARD, ask);
  }

  // The player's turns as they come: draws from the draw pile, and throws what a bot would.
  bool PlayMyTurn() {
    // False means there is nothing to do now: no room, no hand under way, or another seat's turn.
    // This ends the callers' while loops and hands control back to the clock, so the bots can
    // move.
    if (!room() || room()->phase() != RemiRoom::Phase::Playing || room()->turn() != mySeat()) {
      return false;
    }
    // Each call makes one move, so a turn takes two: the first draws, and the second wins or
    // throws according to the step that the draw led to.
    if (room()->step() == RemiRoom::Step::Draw) {
      Draw(PAIDUI_TYPE_NEW);
    } else if (room()->step() == RemiRoom::Step::WinOrThrow) {
      Ask(CLIENT_MSG_REMI_REQ_WIN);
    } else {
      // No card is excluded, because this helper draws only from the draw pile. The ban on
      // throwing the card just taken concerns cards from the discard pile.
      Throw(CardToThrow(room()->HandOf(mySeat()), 0));
    }
    // The callers ask again at once after true, so each request has to change the step, the turn
    // or the phase. One that left all three as they were would keep the loop from ending.
    return true;
  }

  // Plays until the next game end.
  GameOverPushMsg PlayAHand() {
    // Counted before playing, because results of earlier hands stay in the record. Only a count
    // above this one belongs to the hand played here.
    const std::size_t ends = Heard(SERVER_MSG_REMI_GAME_END);
    RunUntil([&] {
      while (PlayMyTurn()) {
      }
      return Heard(SERVER_MSG_REMI_GAME_END) > ends;
    });
    return Last<GameOverPushMsg>(SERVER_MSG_REMI_GAME_END);
  }

  // The next turn of this seat, whoever plays between.
  void AwaitTurnOf(int seat) {
    // Asking for the Draw step as well as the seat rules out a turn in which the seat has already
    // drawn. The player must be in a room, since room() is used unchecked.
    RunUntil([&] {
      return room()->phase() == RemiRoom::Phase::Playing && room()->turn() == seat &&
             room()->step() == RemiRoom::Step::Draw;
    });
  }

  // A table whose first turn is the player's, at seat 0, with these hands.
  void DealToThePlayerFirst(std::map<int, std::vector<int>> hands, std::vector<int> drawPile) {
    // The banker takes the first turn, so seat 0 is given to the player and the bank alike. The
    // map may leave seats out, as several tests script only seat 0, and those tests must not rely
    // on the other hands.
    script.playerSeat = 0;
    script.banker = 0;
    script.hands.push_back(std::move(hands));
    script.drawPiles.push_back(std::move(drawPile));
    Enter(GameType::GameRemi, 0, 1);
    AwaitTurnOf(0);
  }

  // A reference into the server's own state, so a change made by a test reaches the tables. It is
  // bound after the base class has built the server and before the constructor body above writes
  // through it.
  RemiScript& script = server.State<RemiScript>();
};

TEST_F(StandInRemi, DealsAndPlaysAWholeHandWithEveryCoinKept) {
  script.playerSeat = 2;
  Enter(GameType::GameRemi, 0, 2);
  const auto sync = Last<LoginRoomSuccessRepMsg>(SERVER_MSG_REMI_LOGIN_SUCCESS);
  ExpectEnteredAt(sync, 13, 2);
  // Taken once the player is in the room, as the mark for every later comparison. The sum takes in
  // the house too: a prop paid to the house in the next test leaves it unchanged.
  const int64_t total = AllGold();

  const auto ready = Await<GameReady>(SERVER_MSG_REMI_BROADCAST_READY);
  EXPECT_EQ(ready.delay_time(), kRemiReadySeconds);
  const auto start = Await<StartGamePushMsg>(SERVER_MSG_REMI_GAME_START);
  EXPECT_EQ(start.room_info().room_status(), TABLE_STATE_PLAYING);
  // Four hands of seven leave 52 - 28 = 24 cards on the draw pile.
  EXPECT_EQ(start.room_info().table_poker(), 52 - 4 * kRemiHand);
  ASSERT_EQ(start.player_info_size(), 4);
  std::set<int> dealt;
  for (const PlayerInfo& seated : start.player_info()) {
    const std::vector<int> codes = CodesOf(seated.poker_data());
    ASSERT_EQ(codes.size(), 7u);
    const bool isMine = seated.uid() == player.id;
    // Each receiver gets real codes for his own hand only. The others' hands keep their length,
    // seven entries, but all of them are 0.
    EXPECT_EQ(std::ranges::count(codes, 0), isMine ? 0 : 7);
    if (isMine) dealt.insert(codes.begin(), codes.end());
  }
  // The set holds only the player's own codes, so a size of seven shows that no card was dealt to
  // him twice.
  EXPECT_EQ(dealt.size(), 7u);
  // No turn before the client has shuffled and dealt.
  EXPECT_GE(RunUntil([&] { return Heard(SERVER_MSG_REMI_BROADCAST_SPEAKER) > 0; }),
            kRemiShuffleSeconds - 0.3);
  const auto first = Last<TurnChoicePushMsg>(SERVER_MSG_REMI_BROADCAST_SPEAKER);
  EXPECT_EQ(first.opera_info().seat_id(), start.room_info().bank_seatid());
  EXPECT_EQ(first.opera_info().btn_info(), OPERA_TYPE_GETTING);

  const int64_t before = player.gold.balance();
  const auto over = PlayAHand();
  // The cards are not scripted here, so the hand may end with a winner or with the draw pile used
  // up. The checks that follow hold for both endings.
  EXPECT_TRUE(over.over_type() == TYPE_WIN || over.over_type() == TYPE_FINISH);
  EXPECT_EQ(over.show_time(), kRemiShowSeconds);
  ASSERT_EQ(over.end_info_size(), 4);
  int64_t sum = 0;
  for (const PlayerInfo& seated : over.end_info()) {
    sum += seated.money_info().cur_addmoney();
    EXPECT_EQ(seated.base_info().user_status(), USER_STATE_WAIT_SETTLE);
    // At the end all hands are opened, so the zeros that hid the others' cards at the start must
    // be gone.
    EXPECT_EQ(std::ranges::count(CodesOf(seated.poker_data()), 0), 0);
    if (seated.uid() != player.id) continue;
    EXPECT_EQ(player.gold.balance() - before, seated.money_info().cur_addmoney());
    EXPECT_EQ(seated.money_info().user_money(), player.gold.balance());
  }
  EXPECT_EQ(sum, 0);
  EXPECT_EQ(AllGold(), total);
  // The next hand after the result has been shown.
  const std::size_t readies = Heard(SERVER_MSG_REMI_BROADCAST_READY);
  // RunUntil returns the seconds that passed, which gives a lower bound for the pause. The count
  // of ready messages was noted first, so that the one of the hand just played does not end the
  // wait.
  EXPECT_GE(RunUntil([&] { return Heard(SERVER_MSG_REMI_BROADCAST_READY) > readies; }),
            10.5 + kRemiShowSeconds);
}

TEST_F(StandInRemi, AWatcherSitsOnAFreeSeatAndGetsTheTableFromIt) {
  // With this off the player enters as a watcher. Seat 1, named by playerSeat, is the one kept
  // free, so the sync lists three players and he is not among them.
  script.seatsWhoEnters = false;
  script.playerSeat = 1;
  Enter(GameType::GameRemi, 0, 1);
  EXPECT_EQ(mySeat(), kNotSeated);
  auto sync = Last<LoginRoomSuccessRepMsg>(SERVER_MSG_REMI_LOGIN_SUCCESS);
  EXPECT_EQ(sync.player_info_size(), 3);
  // Three bots play a hand while he watches, and the free seat stays free.
  Await<StartGamePushMsg>(SERVER_MSG_REMI_GAME_START);
  EXPECT_EQ(room()->seats()[1], nullptr);
  // A watcher's chat stays his own; his props fly, paid to the room.
  ChatMsgPushMsg line;
  line.set_chat_msg("{}");
  Ask(GameServerCmd::RoomChat_Msg_Req, line);
  EXPECT_EQ(Heard(GameServerCmd::RoomChat_Msg_Req), 0u);
  const int64_t total = AllGold();
  GivePropReqMsg prop;
  prop.set_prop_id(2);
  prop.set_prop_cnt(1);
  prop.set_dest_uid(room()->seats()[0]->id);
  prop.set_dest_seatid(0);
  Ask(GameServerCmd::Prop_ToPlayer_Req, prop);
  EXPECT_EQ(Last<UserGivePropPushMsg>(GameServerCmd::Prop_ToPlayer_Res).dest_seatid(), 0);
  // One prop costs half the ante. The house balance is exactly that amount, so the watcher's prop
  // is the only payment the house has received so far.
  EXPECT_EQ(room()->house().balance(), room()->ante() / 2);
  EXPECT_EQ(AllGold(), total);
  UserSitDownReq sit;
  sit.set_seat_id(0);
  Ask(CLIENT_MSG_REMI_REQ_SIT, sit);
  EXPECT_EQ(LastError(), ERROR_SEAT_NOT_EMPTY);
  sit.set_seat_id(1);
  Ask(CLIENT_MSG_REMI_REQ_SIT, sit);
  EXPECT_EQ(mySeat(), 1);
  EXPECT_EQ(Last<SitDownRsp>(SERVER_MSG_REMI_RSP_SITDOWN).user_info().uid(), player.id);
  sync = Last<LoginRoomSuccessRepMsg>(SERVER_MSG_REMI_LOGIN_SUCCESS);
  EXPECT_EQ(sync.player_info_size(), 4);
  EXPECT_EQ(sync.room_info().room_status(), TABLE_STATE_PLAYING);
  Ask(GameServerCmd::RoomChat_Msg_Req, line);
  EXPECT_EQ(Last<ChatMsgPushMsg>(GameServerCmd::RoomChat_Msg_Req).chat_msg(), "{}");
  // Dealt in from the next hand on.
  EXPECT_FALSE(room()->IsPlaying(1));
  // Seat 1 has no part in this hand, so no turn comes to the player and this only waits for the
  // bots to finish. The result therefore has three rows, without him.
  const auto over = PlayAHand();
  EXPECT_EQ(over.end_info_size(), 3);
  Await<StartGamePushMsg>(SERVER_MSG_REMI_GAME_START);
  EXPECT_TRUE(room()->IsPlaying(1));
}

// Seven cards of two melds and one spare, and the others' hands with one, none and seven spare:
// any draw of seat 2 wins.
const std::map<int, std::vector<int>> kWinningDeal = {
    {0, {Card(S, 2), Card(S, 3), Card(S, 4), Card(H, 9), Card(D, 9), Card(C, 9), Card(H, 13)}},
    {1, {Card(H, 2), Card(H, 3), Card(H, 4), Card(D, 5), Card(D, 6), Card(D, 7), Card(C, 13)}},
    {2, {Card(C, 2), Card(C, 3), Card(C, 4), Card(C, 5), Card(D, 11), Card(D, 12), Card(D, 13)}},
    {3, {Card(S, 5), Card(H, 6), Card(D, 8), Card(C, 11), Card(S, 12), Card(H, 14), Card(D, 14)}},
};

TEST_F(StandInRemi, OffersTheWinThatTheLosersPayByTheirSpareCards) {
  DealToThePlayerFirst(kWinningDeal, {Card(S, 9)});
  const int64_t total = AllGold();
  std::map<int, int64_t> before;
  // The balances are noted before the first draw and compared with those after the win, so the
  // check covers the accounts themselves and not just the amounts in the message.
  for (int seat = 0; seat < 4; ++seat) before[seat] = room()->seats()[seat]->gold.balance();
  // Nothing lies on the discard pile yet, and a throw waits for the draw.
  Draw(PAIDUI_TYPE_QI);
  EXPECT_EQ(LastError(), ERROR_INVALID_DATA);
  Throw(Card(H, 13));
  EXPECT_EQ(LastError(), ERROR_INVALID_POKER_DATA);
  Ask(CLIENT_MSG_REMI_REQ_WIN);
  EXPECT_EQ(LastError(), ERROR_INVALID_DATA);
  // All three refusals, taking from an empty discard pile, throwing and claiming a win before
  // drawing, must leave the turn where it was, with the draw still open.
  EXPECT_EQ(room()->step(), RemiRoom::Step::Draw);

  Draw(PAIDUI_TYPE_NEW);
  const auto drawn = Last<BroadcastGetCard>(SERVER_MSG_REMI_BROADCAST_GET_CARD);
  EXPECT_EQ(drawn.seat_id(), 0);
  EXPECT_EQ(drawn.one_card(), Card(S, 9));
  EXPECT_EQ(drawn.left_card(), 52 - 4 * kRemiHand - 1);
  EXPECT_EQ(drawn.btn_info(), OPERA_TYPE_WIN);
  // The whole hand in its order, each card with its meld's mark.
  EXPECT_EQ(CodesOf(drawn.poker_data()),
            (std::vector<int>{Card(S, 2), Card(S, 3), Card(S, 4), Card(S, 9), Card(H, 9),
                              Card(H, 13), Card(D, 9), Card(C, 9)}));
  std::map<int, int> marks;
  for (const CardInfo& card : drawn.poker_data().card_info()) ++marks[card.card_color()];
  EXPECT_EQ(marks[0], 1);  // The king of hearts.
  // Marks 1 and 2 may go to either meld, so the two counts are compared as a set: three cards in
  // the spade run and four nines once the drawn one has joined them.
  EXPECT_EQ(std::set({marks[1], marks[2]}), std::set({3, 4}));

  Ask(CLIENT_MSG_REMI_REQ_WIN);
  const auto over = Last<GameOverPushMsg>(SERVER_MSG_REMI_GAME_END);
  EXPECT_EQ(over.over_type(), TYPE_WIN);
  EXPECT_EQ(over.win_seatid(), 0);
  ASSERT_EQ(over.end_info_size(), 4);
  const int64_t ante = room()->ante();
  // Seat 1 pays one point for its spare king and seat 3 pays seven. Seat 2 has no spare card, yet
  // still pays one, the least a loser owes. The winner collects 1 + 1 + 7 = 9, and each point is
  // worth one ante.
  const std::map<int, int> points = {{0, 9}, {1, -1}, {2, -1}, {3, -7}};
  for (const PlayerInfo& seated : over.end_info()) {
    const int seat = seated.seat_id();
    EXPECT_EQ(seated.money_info().cur_addmoney(), points.at(seat) * ante) << seat;
    EXPECT_EQ(room()->seats()[seat]->gold.balance() - before[seat], points.at(seat) * ante);
    EXPECT_EQ(seated.score_info().before_score(), 0);
    EXPECT_EQ(seated.score_info().end_score(), points.at(seat));
    EXPECT_EQ(seated.exp_info().add_exp(), 2);
    // The winner has drawn but not thrown, so he shows eight cards and the losers seven.
    EXPECT_EQ(seated.poker_data().card_info_size(), seat == 0 ? 8 : 7);
  }
  EXPECT_EQ(AllGold(), total);
  // The running scores go on into the next hand.
  Await<StartGamePushMsg>(SERVER_MSG_REMI_GAME_START);
  EXPECT_EQ(room()->ScoreOf(0), 9);
  EXPECT_EQ(
      Last<StartGamePushMsg>(SERVER_MSG_REMI_GAME_START).player_info(0).score_info().before_score(),
      9);
}

// The bot at seat 0 throws the king of hearts, which the player takes for a win of two runs.
TEST_F(StandInRemi, APassedWinGoesOnWithAThrowButNotOfTheCardJustTaken) {
  // Seat 0 draws the four of clubs, which leaves it with two spare cards, and throws the king.
  // With that king the player's hearts run from ten to king beside the diamonds three to six, so
  // all eight cards are covered.
  script.playerSeat = 1;
  script.banker = 0;
  script.hands.push_back(
      {{0, kWinningDeal.at(0)},
       {1,
        {Card(H, 10), Card(H, 11), Card(H, 12), Card(D, 3), Card(D, 4), Card(D, 5), Card(D, 6)}}});
  script.drawPiles.push_back({Card(C, 4)});
  Enter(GameType::GameRemi, 0, 1);
  AwaitTurnOf(1);
  const auto thrown = Last<UserThrowPokerPushMsg>(SERVER_MSG_REMI_BROADCAST_PUSH_CARD);
  EXPECT_EQ(thrown.seat_id(), 0);
  EXPECT_EQ(thrown.push_card(), Card(H, 13));
  EXPECT_EQ(std::ranges::count(CodesOf(thrown.poker_data()), 0), 7);
  const auto othersDraw = Last<BroadcastGetCard>(SERVER_MSG_REMI_BROADCAST_GET_CARD);
  // The bot's draw is announced to the player, but the card drawn is hidden as 0 and the field for
  // the button is not set at all.
  EXPECT_EQ(othersDraw.one_card(), 0);
  EXPECT_FALSE(othersDraw.has_btn_info());

  // Coming back in the middle of the turn: the top discard, the turn and only his own cards.
  Enter(GameType::GameRemi, room()->id(), 1);
  const auto sync = Last<LoginRoomSuccessRepMsg>(SERVER_MSG_REMI_LOGIN_SUCCESS);
  EXPECT_EQ(sync.room_info().qi_card(), Card(H, 13));
  EXPECT_EQ(sync.room_info().room_status(), TABLE_STATE_PLAYING);
  EXPECT_EQ(sync.opera_info().seat_id(), 1);
  EXPECT_EQ(sync.opera_info().btn_info(), OPERA_TYPE_GETTING);
  for (const PlayerInfo& seated : sync.player_info()) {
    EXPECT_EQ(std::ranges::count(CodesOf(seated.poker_data()), 0), seated.seat_id() == 1 ? 0 : 7);
  }

  Draw(PAIDUI_TYPE_QI);
  const auto drawn = Last<BroadcastGetCard>(SERVER_MSG_REMI_BROADCAST_GET_CARD);
  EXPECT_EQ(drawn.paidui_type(), PAIDUI_TYPE_QI);
  EXPECT_EQ(drawn.one_card(), Card(H, 13));
  EXPECT_EQ(drawn.btn_info(), OPERA_TYPE_WIN);
  // Passing gives up the offer for this turn. The cards are still a winning hand, but a win asked
  // for afterwards is refused and a throw is the only way on.
  Ask(CLIENT_MSG_REMI_REQ_PASS);
  Ask(CLIENT_MSG_REMI_REQ_WIN);
  EXPECT_EQ(LastError(), ERROR_INVALID_DATA);
  Throw(Card(H, 13));
  EXPECT_EQ(LastError(), ERROR_FORBID_OUT_QI_CARD);
  // The ace of spades is not in his hand, so this is refused with a different error from the card
  // he has just taken. After both refusals the turn is still his.
  Throw(Card(S, 14));
  EXPECT_EQ(LastError(), ERROR_INVALID_POKER_DATA);
  EXPECT_EQ(room()->turn(), 1);
  Throw(Card(D, 6));
  const auto mine = Last<UserThrowPokerPushMsg>(SERVER_MSG_REMI_BROADCAST_PUSH_CARD);
  EXPECT_EQ(mine.seat_id(), 1);
  EXPECT_EQ(mine.push_card(), Card(D, 6));
  EXPECT_EQ(CodesOf(mine.poker_data()),
            (std::vector<int>{Card(H, 10), Card(H, 11), Card(H, 12), Card(H, 13), Card(D, 3),
                              Card(D, 4), Card(D, 5)}));
  // The king stays in the list although the player took it. The discards are thus a record of
  // every throw in order, not just of the cards lying on the pile.
  EXPECT_EQ(room()->discards(), (std::vector<int>{Card(H, 13), Card(D, 6)}));
  EXPECT_EQ(room()->turn(), 2);
}

TEST_F(StandInRemi, AnEmptyDrawPileEndsTheHandWithoutAWinnerOrGold) {
  // With no card to draw nobody can take a turn, so the hand must end without a single speaker
  // message. The winning deal is reused because its spare cards are known.
  script.pileSize = 0;
  script.playerSeat = 0;
  script.hands.push_back(kWinningDeal);
  Enter(GameType::GameRemi, 0, 1);
  std::map<int, int64_t> before;
  for (int seat = 0; seat < 4; ++seat) before[seat] = room()->seats()[seat]->gold.balance();
  const auto over = Await<GameOverPushMsg>(SERVER_MSG_REMI_GAME_END);
  EXPECT_EQ(Heard(SERVER_MSG_REMI_BROADCAST_SPEAKER), 0u);
  EXPECT_EQ(over.over_type(), TYPE_FINISH);
  // Any negative seat means that nobody won, since seat 0 is a real seat.
  EXPECT_LT(over.win_seatid(), 0);
  ASSERT_EQ(over.end_info_size(), 4);
  const std::map<int, int> spare = {{0, 1}, {1, 1}, {2, 0}, {3, 7}};
  for (const PlayerInfo& seated : over.end_info()) {
    const int seat = seated.seat_id();
    EXPECT_EQ(seated.money_info().cur_addmoney(), 0);
    EXPECT_EQ(room()->seats()[seat]->gold.balance(), before[seat]);
    // Without a winner each seat loses its spare cards from its score only, and no gold moves.
    // Seat 2 loses nothing here, whereas against a winner it lost one point.
    EXPECT_EQ(seated.score_info().end_score(), -spare.at(seat));
    const auto& cards = seated.poker_data().card_info();
    EXPECT_EQ(
        std::ranges::count_if(cards, [](const CardInfo& card) { return card.card_color() == 0; }),
        spare.at(seat));
    EXPECT_EQ(std::ranges::count(CodesOf(seated.poker_data()), 0), 0);
  }
}

TEST_F(StandInRemi, PlaysForAPlayerWhoseTimeRanOutUntilHeTakesItBack) {
  script.turnSeconds = 4;
  // The ten of spades joins neither 2-3-4 nor the nines, so the server is left with two spare
  // cards, the ten and the king of hearts.
  DealToThePlayerFirst({{0, kWinningDeal.at(0)}}, {Card(S, 10)});
  AwaitAnother(SERVER_MSG_REMI_BROADCAST_PUSH_CARD);
  auto flag = Last<ChangeManageredStatusPushMsg>(Change_ManageredStatus_Push);
  EXPECT_EQ(flag.uid(), player.id);
  // Status 1 tells the client that the server plays for this player, and status 2, further down,
  // that he has his hand back.
  EXPECT_EQ(flag.status(), 1);
  EXPECT_TRUE(room()->IsManaged(0));
  // The server drew for him and threw the card that fits no meld.
  EXPECT_EQ(Last<BroadcastGetCard>(SERVER_MSG_REMI_BROADCAST_GET_CARD).one_card(), Card(S, 10));
  EXPECT_EQ(Last<UserThrowPokerPushMsg>(SERVER_MSG_REMI_BROADCAST_PUSH_CARD).push_card(),
            Card(H, 13));
  // A table sync tells him again, and his own requests wait while the server plays.
  Enter(GameType::GameRemi, room()->id(), 1);
  EXPECT_EQ(Last<ChangeManageredStatusPushMsg>(Change_ManageredStatus_Push).status(), 1);
  AwaitTurnOf(0);
  EXPECT_LE(AwaitAnother(SERVER_MSG_REMI_BROADCAST_GET_CARD), kManagedSeconds + 0.25);

  Ask(GameServerCmd::User_CancelManagered_Req);
  flag = Last<ChangeManageredStatusPushMsg>(Change_ManageredStatus_Push);
  EXPECT_EQ(flag.status(), 2);
  EXPECT_FALSE(room()->IsManaged(0));
  // Back in his hands: the turn waits a few seconds for him, then runs out again.
  EXPECT_GE(
      RunUntil([&] { return room()->turn() != 0 || room()->phase() != RemiRoom::Phase::Playing; }),
      2.75);
  EXPECT_EQ(Last<ChangeManageredStatusPushMsg>(Change_ManageredStatus_Push).status(), 1);
  Ask(GameServerCmd::Logout_Room_Req);
  EXPECT_EQ(Last<LeaveRoomRepMsg>(GameServerCmd::Logout_Room_Res).money(), player.gold.balance());
  EXPECT_EQ(room(), nullptr);
}

// Taking his hands back during his own turn gives him the rest of it as a turn, which alone shows
// the client's draw prompt.
TEST_F(StandInRemi, ACancelDuringHisOwnTurnOffersTheRestOfIt) {
  script.turnSeconds = 4;
  DealToThePlayerFirst({{0, kWinningDeal.at(0)}}, {Card(S, 10)});
  AwaitAnother(SERVER_MSG_REMI_BROADCAST_PUSH_CARD);
  // The first timeout has put the server in charge. The cancel must then fall in his next turn
  // before the server draws, or no draw would be left to offer and the prompt checked below could
  // not appear.
  const auto turn = TakeBackDuring<TurnChoicePushMsg>(
                        [&] { AwaitTurnOf(0); }, GameServerCmd::Change_ManageredStatus_Push,
                        GameServerCmd::User_CancelManagered_Req, SERVER_MSG_REMI_BROADCAST_SPEAKER)
                        .opera_info();
  EXPECT_EQ(turn.seat_id(), 0);
  EXPECT_EQ(turn.btn_info(), OPERA_TYPE_GETTING);
  EXPECT_GT(turn.count_down(), 0);
  // And he plays it himself.
  Draw(PAIDUI_TYPE_NEW);
  EXPECT_EQ(Last<BroadcastGetCard>(SERVER_MSG_REMI_BROADCAST_GET_CARD).seat_id(), 0);
  // The card he draws is not scripted, so the next step may be a plain throw or the offer of a
  // win. It is enough that the draw was accepted.
  EXPECT_NE(room()->step(), RemiRoom::Step::Draw);
}

TEST_F(StandInRemi, StandsUpAPlayerWithTooLittleGoldWhoWatchesUntilHeSitsAgain) {
  script.playerSeat = 3;
  Enter(GameType::GameRemi, 0, 1);
  RemiRoom* const table = room();
  const int64_t need = table->leastMoney();
  Ledger elsewhere;
  // Leaves him one coin short of the least the table asks for: with 1000 in hand and a need of
  // 300, 701 are spent and 299 remain.
  const int64_t spent = player.gold.balance() - need + 1;
  ASSERT_TRUE(player.gold.Debit(spent, "elsewhere"));
  // The spent gold is kept in a second ledger rather than dropped, so that the same amount can be
  // paid back further down.
  elsewhere.Credit(spent, "elsewhere");
  const auto stood = Await<SomeStandUpPushMsg>(GameServerCmd::Player_StandUp_Push);
  EXPECT_EQ(stood.uid(), player.id);
  EXPECT_EQ(stood.seat_id(), 3);
  EXPECT_EQ(stood.reason(), ERROR_LESS_MONEY_STANDUP);
  EXPECT_EQ(mySeat(), kNotSeated);
  // The bots play on and leave him the seat.
  const auto start = Await<StartGamePushMsg>(SERVER_MSG_REMI_GAME_START);
  EXPECT_EQ(start.player_info_size(), 3);
  EXPECT_EQ(table->seats()[3], nullptr);
  UserSitDownReq sit;
  sit.set_seat_id(3);
  Ask(CLIENT_MSG_REMI_REQ_SIT, sit);
  EXPECT_EQ(LastError(), ERROR_SITDOWN_LESS_MONEY);
  // The seat number is beyond the four seats of the table, so the error is about the seat,
  // although his gold is still too low as well.
  sit.set_seat_id(7);
  Ask(CLIENT_MSG_REMI_REQ_SIT, sit);
  EXPECT_EQ(LastError(), ERROR_INVALID_SEAT_ID);
  ASSERT_TRUE(elsewhere.Debit(spent, "back"));
  player.gold.Credit(spent, "back");
  sit.set_seat_id(3);
  Ask(CLIENT_MSG_REMI_REQ_SIT, sit);
  EXPECT_EQ(mySeat(), 3);
  EXPECT_EQ(Last<LoginRoomSuccessRepMsg>(SERVER_MSG_REMI_LOGIN_SUCCESS).player_info_size(), 4);
  // A new seat starts its score afresh.
  EXPECT_EQ(table->ScoreOf(3), 0);
}

TEST_F(StandInRemi, TheCardToolShowsTheThrowsOfTheHandAndCostsOneAHand) {
  // Without a note the request is refused. Two are given next, enough to pay for two separate
  // hands.
  player.remiNotes = 0;
  DealToThePlayerFirst({{0, kWinningDeal.at(0)}}, {Card(S, 10)});
  Ask(CLIENT_MSG_REMI_REQ_PUSHED_CARDS);
  EXPECT_EQ(LastError(), ERROR_LESS_PROP);
  player.remiNotes = 2;
  Draw(PAIDUI_TYPE_NEW);
  Throw(Card(H, 13));
  AwaitTurnOf(0);
  Ask(CLIENT_MSG_REMI_REQ_PUSHED_CARDS);
  auto shown = Last<PushedCardsRspMsg>(SERVER_MSG_REMI_RSP_PUSHED_CARDS);
  EXPECT_EQ(shown.note_count(), 1);
  EXPECT_EQ(std::vector<int>(shown.pushed_card().begin(), shown.pushed_card().end()),
            room()->discards());
  // The wait ran until his second turn, so each of the four seats has thrown once, and his own
  // king comes first in the list.
  EXPECT_EQ(shown.pushed_card_size(), 4);
  EXPECT_EQ(shown.pushed_card(0), Card(H, 13));
  Ask(CLIENT_MSG_REMI_REQ_PUSHED_CARDS);
  EXPECT_EQ(Last<PushedCardsRspMsg>(SERVER_MSG_REMI_RSP_PUSHED_CARDS).note_count(), 1);
  // Asking again within the same hand costs nothing more. The use is remembered with the hand, and
  // the sync below reports it to a client that comes back.
  EXPECT_EQ(player.remiNotes, 1);
  Enter(GameType::GameRemi, room()->id(), 1);
  EXPECT_TRUE(Last<LoginRoomSuccessRepMsg>(SERVER_MSG_REMI_LOGIN_SUCCESS).is_used_record());
  // Between hands there is nothing to show.
  PlayAHand();
  Ask(CLIENT_MSG_REMI_REQ_PUSHED_CARDS);
  EXPECT_EQ(LastError(), ERROR_GAME_HAS_OVER);
  Await<StartGamePushMsg>(SERVER_MSG_REMI_GAME_START);
  Ask(CLIENT_MSG_REMI_REQ_PUSHED_CARDS);
  shown = Last<PushedCardsRspMsg>(SERVER_MSG_REMI_RSP_PUSHED_CARDS);
  // The new hand takes the second note, although nobody has thrown yet and the list is empty.
  EXPECT_EQ(shown.note_count(), 0);
  EXPECT_EQ(shown.pushed_card_size(), 0);
}

TEST_F(StandInRemi, OrdersTheHandAsAskedInEveryMessageAfter) {
  DealToThePlayerFirst(kWinningDeal, {Card(S, 9)});
  ChangeCardReq ask;
  ask.set_change_type(CHANGE_TYPE_TONG);
  Ask(CLIENT_MSG_REMI_REQ_CHANGE_MODEL, ask);
  const std::vector<int> byValue = {Card(S, 2), Card(S, 3), Card(S, 4), Card(H, 9),
                                    Card(D, 9), Card(C, 9), Card(H, 13)};
  const auto reply = Last<ChangeCardRsp>(SERVER_MSG_REMI_RSP_CHANGE_MODEL);
  EXPECT_EQ(CodesOf(reply.poker_data()), byValue);
  // By value the king comes last, at index 6, and is the only spare card. The two of spades at
  // index 0 belongs to the run, so its mark is not 0.
  EXPECT_EQ(reply.poker_data().card_info(6).card_color(), 0);
  EXPECT_NE(reply.poker_data().card_info(0).card_color(), 0);
  Draw(PAIDUI_TYPE_NEW);
  // The order chosen before the draw holds without being asked for again: the new nine of spades
  // is sorted in front of the other nines, spades being the lowest suit.
  EXPECT_EQ(CodesOf(Last<BroadcastGetCard>(SERVER_MSG_REMI_BROADCAST_GET_CARD).poker_data()),
            (std::vector<int>{Card(S, 2), Card(S, 3), Card(S, 4), Card(S, 9), Card(H, 9),
                              Card(D, 9), Card(C, 9), Card(H, 13)}));
  ask.set_change_type(CHANGE_TYPE_SHUN);
  Ask(CLIENT_MSG_REMI_REQ_CHANGE_MODEL, ask);
  EXPECT_EQ(CodesOf(Last<ChangeCardRsp>(SERVER_MSG_REMI_RSP_CHANGE_MODEL).poker_data()),
            (std::vector<int>{Card(S, 2), Card(S, 3), Card(S, 4), Card(S, 9), Card(H, 9),
                              Card(H, 13), Card(D, 9), Card(C, 9)}));
  ask.set_change_type(CHANGE_TYPE_NONE);
  Ask(CLIENT_MSG_REMI_REQ_CHANGE_MODEL, ask);
  EXPECT_EQ(LastError(), ERROR_INVALID_DATA);

  // Another table, in the middle of the hand: nothing is owed, for no gold moves before the end.
  const int64_t gold = player.gold.balance();
  const int left = room()->id();
  ChangeRoomReqMsg change;
  change.set_game_id(GameId(GameType::GameRemi));
  change.set_room_id(left);
  Ask(GameServerCmd::Change_Table_Req, change);
  const auto sync = Last<LoginRoomSuccessRepMsg>(SERVER_MSG_REMI_LOGIN_SUCCESS);
  EXPECT_EQ(sync.room_info().login_type(), remi::LOGIN_TYPE_CHANGE_ROOM);
  EXPECT_NE(sync.room_config().room_id(), left);
  EXPECT_EQ(sync.room_config().room_lvl(), 1);
  EXPECT_NE(mySeat(), kNotSeated);
  EXPECT_EQ(player.gold.balance(), gold);
}

// Many hands with bots, the player now playing, now letting his time run out and taking it back:
// every hand settles to nothing, the scores carry on from hand to hand, and no gold is lost.
TEST_F(StandInRemi, KeepsAllGoldAndTheScoresOverManyHands) {
  script.turnSeconds = 3;
  script.chatter = true;
  Enter(GameType::GameRemi, 0, 1);
  const int64_t total = AllGold();
  std::map<int, int> scores;
  std::set<int> endings;
  for (int hand = 0; hand < 12; ++hand) {
    const std::size_t ends = Heard(SERVER_MSG_REMI_GAME_END);
    RunUntil([&] {
      // The player plays the even hands himself. In the odd ones he makes no move and only takes
      // his hand back whenever the server has taken over, which repeats the timeout and the cancel
      // many times.
      if (hand % 2 == 0) {
        while (PlayMyTurn()) {
        }
      } else if (room()->IsManaged(mySeat())) {
        Ask(GameServerCmd::User_CancelManagered_Req);
      }
      return Heard(SERVER_MSG_REMI_GAME_END) > ends;
    });
    const auto over = Last<GameOverPushMsg>(SERVER_MSG_REMI_GAME_END);
    endings.insert(over.over_type());
    int64_t net = 0;
    int points = 0;
    for (const PlayerInfo& seated : over.end_info()) {
      net += seated.money_info().cur_addmoney();
      points += seated.score_info().end_score() - seated.score_info().before_score();
      const int seat = seated.seat_id();
      // Nothing can be compared in the first hand, when the map is still empty. After that a row
      // must start from the score noted for its seat, provided that its account still sits there.
      if (scores.contains(seat) && room()->seats()[seat]->id == seated.uid()) {
        EXPECT_EQ(seated.score_info().before_score(), scores[seat]) << "hand " << hand;
      }
      scores[seat] = seated.score_info().end_score();
      EXPECT_EQ(seated.money_info().user_money(), room()->seats()[seat]->gold.balance());
    }
    EXPECT_EQ(net, 0);
    // With a winner the points cancel out, as in 9 - 1 - 1 - 7 = 0. When the pile runs out each
    // seat only loses points, so the sum may be below zero while the gold still nets to nothing.
    EXPECT_TRUE(over.over_type() == TYPE_FINISH || points == 0) << "hand " << hand;
    EXPECT_EQ(AllGold(), total) << "hand " << hand;
  }
  // Both endings must have come up within the twelve hands, or the loop would have checked only
  // one of the two ways to settle.
  EXPECT_EQ(endings, (std::set<int>{TYPE_WIN, TYPE_FINISH}));
}

}  // namespace
}  // namespace meja::standin
