// The stand-in's Susun rooms, played over their commands with no client.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "GameSusun/RowCheck.h"
#include "Net/Proto/RoomServerSusun.pb.h"
#include "StandInPeer.h"
#include "standin/Tables/SusunRoom.h"

namespace meja::standin {
namespace {

using namespace susun;
using GameServerCmd::Player_StandUp_Push;

// A card's code is made from a suit and a rank by Card; the ace ranks highest, at 14, so a loop
// from 2 to A gives one card of each rank.
constexpr int S = 1, H = 2, D = 3, C = 4;  // The four suits, in code order.
constexpr int J = 11, Q = 12, K = 13, A = 14;

// The codes keep the message's order, in which positions 0 to 2 are the front row, 3 to 7 the
// middle and 8 to 12 the back. A code of 0 is a card that the receiver may not see.
std::vector<int> CodesOf(const PokerData& data) {
  return {data.poker_data().begin(), data.poker_data().end()};
}

// Four arranged hands of one deck. Seat 0 beats everyone in every row, with bonus rows in each;
// seat 1 busts (a pair in front of a high card); seat 2 is in order and beats seat 1; seat 3
// holds six pairs and a half.
const std::map<int, std::vector<int>> kShootingDeal = {
    {0,
     {Card(S, Q), Card(H, Q), Card(D, Q), Card(S, A), Card(H, A), Card(D, A), Card(C, A),
      Card(S, K), Card(H, 2), Card(H, 3), Card(H, 4), Card(H, 5), Card(H, 6)}},
    {1,
     {Card(H, K), Card(D, K), Card(S, 7), Card(S, 2), Card(D, 4), Card(S, 6), Card(D, 8),
      Card(C, 10), Card(S, J), Card(D, J), Card(C, 9), Card(D, 3), Card(D, 5)}},
    {2,
     {Card(D, 6), Card(C, 6), Card(D, 10), Card(H, 7), Card(D, 7), Card(C, 7), Card(H, J),
      Card(D, 9), Card(C, 2), Card(C, 8), Card(C, J), Card(C, Q), Card(C, K)}},
    {3,
     {Card(S, 3), Card(C, 3), Card(S, 4), Card(C, 4), Card(S, 5), Card(C, 5), Card(S, 8),
      Card(H, 8), Card(S, 9), Card(H, 9), Card(S, 10), Card(H, 10), Card(D, 2)}},
};

// The map is walked in the order of its keys, so player 0 is seat 0 and so on; the tests rely on
// this when they index the scores by seat.
std::vector<SusunPlayerIn> ShootingPlayers() {
  std::vector<SusunPlayerIn> players;
  for (const auto& [seat, hand] : kShootingDeal) players.push_back({seat, hand, SpecialOf(hand)});
  return players;
}

// Each change as its seat, the scorer's total and the seat's total.
using Changes = std::vector<std::array<int, 3>>;
// Turned into plain arrays, which can be compared and printed by the test. The binding names the
// members by position, so their order in SusunScoreChange matters here.
Changes ChangesOf(const std::vector<SusunScoreChange>& changes) {
  Changes list;
  for (const auto& [seat, scorer, total] : changes) list.push_back({seat, scorer, total});
  return list;
}

// Several hands fit more than one kind, and the case names the one that must win: a suited dragon
// is also a dragon, and twelve royals are also three fours of a kind. The 8 is the border of two
// kinds, lowest in the all-big hand and highest in the all-small one.
TEST(StandInSusunRules, KnowsTheSpecialHands) {
  std::vector<int> dragon;
  // Even ranks are spades and odd ranks hearts, seven and six cards, so the hand has every rank
  // but neither one suit nor one colour.
  for (int rank = 2; rank <= A; ++rank) dragon.push_back(Card(rank % 2 == 0 ? S : H, rank));
  std::vector<int> suitedDragon;
  for (int rank = 2; rank <= A; ++rank) suitedDragon.push_back(Card(C, rank));
  const struct {
    std::vector<int> hand;
    int special;
  } kCases[] = {
      {suitedDragon, kSuitedDragon},
      {dragon, kDragon},
      {{Card(S, J), Card(H, J), Card(D, J), Card(C, J), Card(S, Q), Card(H, Q), Card(D, Q),
        Card(C, Q), Card(S, K), Card(H, K), Card(D, K), Card(C, K), Card(S, 2)},
       kTwelveRoyals},
      {{Card(S, 2), Card(H, 2), Card(D, 2), Card(C, 2), Card(S, 5), Card(H, 5), Card(D, 5),
        Card(C, 5), Card(S, 9), Card(H, 9), Card(D, 9), Card(C, 9), Card(S, 3)},
       kThreeFours},
      {{Card(S, 8), Card(H, 9), Card(D, 10), Card(C, J), Card(S, Q), Card(H, K), Card(D, A),
        Card(C, 8), Card(S, 9), Card(H, 10), Card(D, J), Card(C, Q), Card(S, A)},
       kAllBig},
      {{Card(S, 2), Card(H, 3), Card(D, 4), Card(C, 5), Card(S, 6), Card(H, 7), Card(D, 8),
        Card(C, 2), Card(S, 3), Card(H, 4), Card(D, 5), Card(C, 6), Card(S, 7)},
       kAllSmall},
      // Hearts and diamonds, the red suits.
      {{Card(H, 2), Card(H, 4), Card(H, 9), Card(H, J), Card(H, K), Card(D, 2), Card(D, 4),
        Card(D, 7), Card(D, 10), Card(D, Q), Card(D, A), Card(H, 6), Card(D, 8)},
       kOneColour},
      {{Card(S, 2), Card(H, 2), Card(D, 2), Card(S, 6), Card(H, 6), Card(D, 6), Card(S, 10),
        Card(H, 10), Card(D, 10), Card(S, K), Card(H, K), Card(D, K), Card(C, 3)},
       kFourThrees},
      {kShootingDeal.at(3), kSixPairs},
      // Three of spades in front, five of hearts and five of clubs.
      {{Card(S, 2), Card(S, 9), Card(S, K), Card(H, 3), Card(H, 5), Card(H, 8), Card(H, J),
        Card(H, A), Card(C, 2), Card(C, 6), Card(C, 7), Card(C, 10), Card(C, Q)},
       kThreeFlushes},
      {kShootingDeal.at(0), kNoSpecial},
      {kShootingDeal.at(2), kNoSpecial},
  };
  for (const auto& [hand, special] : kCases) {
    EXPECT_EQ(SpecialOf(hand), special) << testing::PrintToString(hand);
  }
  EXPECT_EQ(SpecialPoints(kSuitedDragon), 108);
  EXPECT_EQ(SpecialPoints(kThreeFlushes), 5);
  EXPECT_EQ(SpecialPoints(kNoSpecial), 0);
}

TEST(StandInSusunRules, SuggestsArrangementsInOrderTheStrongestFirst) {
  for (const auto& [seat, hand] : kShootingDeal) {
    const auto suggested = Arrangements(hand, kSusunSuggestions);
    ASSERT_FALSE(suggested.empty()) << seat;
    EXPECT_LE(std::ssize(suggested), kSusunSuggestions);
    std::set<std::array<int, kSusunRows>> shapes;
    // Starts above any sum of three row types, so that the first suggestion passes; from then on
    // each sum may equal the one before but not exceed it.
    int strength = 100;
    for (const std::vector<int>& arranged : suggested) {
      EXPECT_TRUE(std::ranges::is_permutation(arranged, hand));
      // The order of the cards is what is judged: the same thirteen cards can be a bust in one
      // order and sound in another, so a suggestion has to pass as it is laid out.
      const SusunRows rows = JudgeRows(arranged);
      EXPECT_FALSE(rows.isBust) << testing::PrintToString(arranged);
      // Two suggestions with the same three row types count as alike, even if their cards differ.
      EXPECT_TRUE(shapes.insert(rows.types).second) << "two suggestions alike";
      const int sum = rows.types[0] + rows.types[1] + rows.types[2];
      EXPECT_LE(sum, strength);
      strength = sum;
    }
  }
  // The bust hand has an order after all; seat 0's strong rows are found again.
  EXPECT_TRUE(JudgeRows(kShootingDeal.at(1)).isBust);
  // Asking for one suggestion must give the strongest, here one with at least the straight flush
  // that the dealt back row holds.
  const SusunRows best = JudgeRows(Arrangements(kShootingDeal.at(0), 1).front());
  EXPECT_GE(best.types[2], static_cast<int>(susun::PokerType::StraightFlush));
}

// The scores in the order of the show: the rows, each seat's shots, the all-shot, the special
// hands. Each change names the totals after it, which add up to nothing.
TEST(StandInSusunRules, ScoresRowsShotsTheAllShotAndSpecialHandsInTheOrderOfTheShow) {
  const auto scores = ScoreSusun(ShootingPlayers());
  ASSERT_EQ(scores.size(), 4u);
  const auto& [first, bust, third, special] = std::tie(scores[0], scores[1], scores[2], scores[3]);
  EXPECT_FALSE(first.rows.isBust);
  EXPECT_TRUE(bust.rows.isBust);
  EXPECT_EQ(bust.rows.results, (std::array{0, 0, 0}));
  // Two rows won a seat; three of a kind in front, four in the middle, a straight flush behind.
  EXPECT_EQ(first.rowPoints, (std::array{2, 2, 2}));
  // The extra points come from both losers: 2 each for the front row, 7 for the middle and 4 for
  // the back. With a point for each row, seat 0 wins 3 + 13 = 16 from each of them.
  EXPECT_EQ(first.rowBonus, (std::array{4, 14, 8}));
  EXPECT_EQ(bust.rowPoints, (std::array{-2, -2, -2}));
  EXPECT_EQ(third.rowPoints, (std::array{0, 0, 0}));
  EXPECT_EQ(special.rowPoints, (std::array{0, 0, 0}));

  // After the rows the totals are 32, -19 and -13 for seats 0, 1 and 2. A shot pays the pair's
  // score once more: seat 0 takes 16 from seat 1 (48, -35), then 16 from seat 2 (64, -29).
  EXPECT_EQ(ChangesOf(first.shots), (Changes{{1, 48, -35}, {2, 64, -29}}));
  // Seat 2 won three plain rows from seat 1, so its shot moves 3 points: -29 + 3 = -26 and -35 - 3
  // = -38.
  EXPECT_EQ(ChangesOf(third.shots), (Changes{{1, -26, -38}}));
  // The all-shot pays seat 0 the 16 a third time from each loser: 64 + 16 = 80 and -38 - 16 = -54,
  // then 96 and -26 - 16 = -42. Seat 3 is no part of it, since a special hand is not compared by
  // rows.
  EXPECT_EQ(ChangesOf(first.allShot), (Changes{{1, 80, -54}, {2, 96, -42}}));
  EXPECT_TRUE(third.allShot.empty());
  // The six pairs take 5 from each other seat in turn, so seat 0 goes from 96 to 91, seat 1 from
  // -54 to -59 and seat 2 from -42 to -47, while seat 3 climbs to 15.
  EXPECT_EQ(ChangesOf(special.specials), (Changes{{0, 5, 91}, {1, 10, -59}, {2, 15, -47}}));
  EXPECT_EQ(first.total, 91);
  EXPECT_EQ(bust.total, -59);
  EXPECT_EQ(third.total, -47);
  EXPECT_EQ(special.total, 15);
  for (const SusunPlayerOut& a : scores) {
    int sum = 0;
    for (const SusunPlayerOut& b : scores) {
      // What one seat has from another is what the other has lost to it, which is why the totals
      // cancel out and no gold is made or lost when they are multiplied by the ante.
      EXPECT_EQ(a.from[b.seat], -b.from[a.seat]);
      sum += a.from[b.seat];
    }
    EXPECT_EQ(sum, a.total);
  }
  // The terms after the base of 17 are the busts, three shots at 2 seconds each, the all-shot and
  // one special hand, 34.2 seconds in all.
  EXPECT_DOUBLE_EQ(SusunRoom::ShowSeconds(scores), 17 + 2.5 + 3 * 2 + 3.5 + 5.2);

  // Two busts tie; two special hands: the greater wins its worth, equal ones nothing.
  const std::vector<SusunPlayerIn> twoBusts = {{0, kShootingDeal.at(1), kNoSpecial},
                                               {2, kShootingDeal.at(1), kNoSpecial}};
  EXPECT_EQ(ScoreSusun(twoBusts)[0].total, 0);
  // The hands are empty because a special hand is paid by its kind and its rows are not judged.
  // The dragon takes 36 from each of the two others, which gives 72 and -36.
  const std::vector<SusunPlayerIn> specials = {
      {0, {}, kDragon}, {1, {}, kSixPairs}, {3, {}, kSixPairs}};
  const auto paid = ScoreSusun(specials);
  EXPECT_EQ(paid[0].total, 72);
  EXPECT_EQ(paid[1].total, -36);
  EXPECT_EQ(paid[1].from[3], 0);
  // Each special hand is shown, also one that wins nothing.
  EXPECT_TRUE(paid[2].specials.empty());
  EXPECT_DOUBLE_EQ(SusunRoom::ShowSeconds(paid), 17 + 3 * 5.2);
  // A player with nobody to compare with scores nothing.
  EXPECT_EQ(ScoreSusun({{1, kShootingDeal.at(0), kNoSpecial}}).at(0).total, 0);
}

class StandInSusun : public StandInRoomTest<SusunRoom> {
 protected:
  // The base classes come first, so the server is up and the player logged in by now, but he is in
  // no room yet. A test may still change the script before it calls Enter.
  StandInSusun() {
    script.chatter = false;
    script.thinkSeconds = 2;
  }

  // All pairs go in one request, and the cards they name are read before any of them is swapped.
  // The pairs must therefore share no position. A position outside the hand throws here, so a
  // wrong request has to be built by hand.
  void Swap(std::vector<std::pair<int, int>> positions) {
    UserExchangPosReqMsg ask;
    const std::vector<int>& hand = room()->HandOf(mySeat());
    for (const auto& [start, end] : positions) {
      PokerExchangInfo& swap = *ask.add_exchange_poker();
      swap.set_start_pos(start);
      swap.set_start_poker(hand.at(start));
      swap.set_end_pos(end);
      swap.set_end_data(hand.at(end));
    }
    Ask(CLIENT_MSGSU_REQUEST_CHANGE, ask);
  }
  // With `clicked` false this is the submit that a client sends by itself when the countdown ends.
  void Submit(const std::vector<int>& rows, bool clicked = true) {
    UserFinishExchangReqMsg ask;
    for (const int card : rows) ask.add_poker_data(card);
    ask.set_user_click(clicked);
    Ask(CLIENT_MSGSU_FINISH_CHANGE, ask);
  }
  // Returns at once if the room is already in this phase, unlike Await, which wants a new push.
  void AwaitArranging() {
    RunUntil([&] { return room()->phase() == SusunRoom::Phase::Arranging; });
  }
  // Counts only a push that comes after this call, so it has to be called before the clock moves
  // past the end of the game; otherwise it runs on to the end of the next one.
  GameOverPushMsg AwaitGameOver() { return Await<GameOverPushMsg>(SERVER_MSGSU_GAME_OVER); }
  std::size_t FinishesOf(int uid) {
    return std::ranges::count_if(heard[SERVER_MSGSU_FINISH_CHANGE], [&](const std::string& body) {
      FinishExchangPosPushMsg push;
      return push.ParseFromString(body) && push.uid() == uid;
    });
  }

  // Bound before the constructor's body runs, although it is declared last. It refers to the
  // server's own state, so a change made through it reaches the server directly.
  SusunScript& script = server.State<SusunScript>();
};

TEST_F(StandInSusun, DealsThirteenEachAndSettlesTheArrangedRowsWithEveryCoinKept) {
  script.playerSeat = 2;
  Enter(GameType::GameSusun, 0, 2);
  const auto sync = Last<LoginRoomSuccessRepMsg>(SERVER_MSGSU_LOGINROOM_SUCCESS);
  EXPECT_EQ(sync.room_config().game_id(), 12);
  EXPECT_EQ(sync.room_config().room_ante(), room()->ante());
  EXPECT_EQ(sync.room_config().prop_price(), room()->ante() / 2);
  EXPECT_GT(sync.room_config().slot_min(), 0);
  EXPECT_EQ(sync.player_info_size(), 4);
  EXPECT_EQ(mySeat(), 2);
  // Taken once he is in the room, because AllGold counts the house's balance only while he has a
  // room. The later reading is made in the same room and can be compared with it.
  const int64_t total = AllGold();

  const auto start = Await<StartGamePushMsg>(SERVER_MSGSU_GAME_START);
  ASSERT_EQ(start.player_info_size(), 4);
  for (const PlayerInfo& seated : start.player_info()) {
    EXPECT_EQ(seated.base_info().user_status(), USER_STATE_WAIT_POKER);
    // Other seats' cards are sent as a full hand of zeros; the player's own entry must hold no
    // zero.
    EXPECT_EQ(std::ranges::count(CodesOf(seated.poker_data()), 0),
              seated.uid() == player.id ? 0 : kSusunHand);
  }
  // Last and not Await: the deal was heard in the same step of the clock as the start, and waiting
  // for a new one would run on to the next game.
  const auto deal = Last<DealPokerPushMsg>(SERVER_MSGSU_DEAL_CARDS);
  EXPECT_EQ(std::vector<int>(deal.seat_id().begin(), deal.seat_id().end()),
            (std::vector{0, 1, 2, 3}));
  const std::vector<int> mine = CodesOf(deal.poker_data());
  EXPECT_EQ(std::set(mine.begin(), mine.end()).size(), 13u);
  EXPECT_TRUE(std::ranges::all_of(mine, IsCard));
  EXPECT_EQ(mine, room()->HandOf(2));
  // No arranging before the client has dealt.
  EXPECT_GE(RunUntil([&] { return Heard(SERVER_MSGSU_START_CHANGE) > 0; }),
            kSusunDealSeconds - 0.3);
  const auto order = Last<StartExchangPokerPushMsg>(SERVER_MSGSU_START_CHANGE);
  EXPECT_EQ(order.count_down(), script.arrangeSeconds);
  std::set<int> listed;
  // Each seat has its entry, including those whose hand is not special.
  for (const ExchangInfo& info : order.special_info()) listed.insert(info.seat_id());
  EXPECT_EQ(listed, (std::set{0, 1, 2, 3}));

  // A drag swap, then the middle row traded for the back row; a swap that names a card that is
  // not there changes nothing.
  std::vector<int> expected = mine;
  std::swap(expected[0], expected[12]);
  Swap({{0, 12}});
  EXPECT_EQ(room()->HandOf(2), expected);
  std::vector<std::pair<int, int>> rows;
  for (int i = 0; i < 5; ++i) {
    // Position 3 goes with 8, 4 with 9 and so on up to 7 with 12, five separate pairs in one
    // request.
    rows.emplace_back(3 + i, 8 + i);
    std::swap(expected[3 + i], expected[8 + i]);
  }
  Swap(rows);
  EXPECT_EQ(room()->HandOf(2), expected);
  UserExchangPosReqMsg wrong;
  PokerExchangInfo& swap = *wrong.add_exchange_poker();
  swap.set_start_pos(0);
  swap.set_start_poker(expected[1]);
  // Positions end at 12, so 13 is one past the hand; the start card is also the one from position
  // 1 and not from position 0.
  swap.set_end_pos(13);
  swap.set_end_data(0);
  Ask(CLIENT_MSGSU_REQUEST_CHANGE, wrong);
  EXPECT_EQ(LastError(), ERROR_INVALID_POKER_DATA);
  EXPECT_EQ(room()->HandOf(2), expected);
  // The bots submit in their own time; a submit of other cards is refused.
  RunUntil([&] { return Heard(SERVER_MSGSU_FINISH_CHANGE) == 3; });
  // Thirteen copies of one card: the number is right, but they are not the cards he was dealt.
  Submit(std::vector<int>(13, mine[0]));
  EXPECT_EQ(LastError(), ERROR_INVALID_POKER_DATA);
  EXPECT_FALSE(room()->HasSubmitted(2));
  std::vector<int> arranged = Arrangements(mine, 1).front();
  Submit(arranged);
  EXPECT_EQ(Last<FinishExchangPosPushMsg>(SERVER_MSGSU_FINISH_CHANGE).uid(), player.id);

  // Read after his submit and before the settlement, so that the difference below is this game's
  // result alone.
  const int64_t before = player.gold.balance();
  const auto over = AwaitGameOver();
  EXPECT_EQ(over.calcu_process(), VS_PROCESS_UNKNOWN);
  ASSERT_EQ(over.player_info_size(), 4);
  int64_t sum = 0;
  for (const PlayerInfo& seated : over.player_info()) {
    sum += seated.money_info().all_addmoney();
    EXPECT_EQ(seated.base_info().user_status(), USER_STATE_VS_POKER);
    const std::vector<int> codes = CodesOf(seated.poker_data());
    ASSERT_EQ(codes.size(), 13u);
    // Hands are open at the end, and each must be the order in which the room holds it, since that
    // order decides the rows.
    EXPECT_EQ(codes, room()->HandOf(seated.seat_id()));
    if (seated.poker_data().special_type() == kNoSpecial) {
      const SusunRows judged = JudgeRows(codes);
      ASSERT_EQ(seated.poker_data().poker_group_size(), 3);
      for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(seated.poker_data().poker_group(row).poker_type(), judged.results[row]);
      }
      EXPECT_EQ(seated.poker_data().is_bust(), judged.isBust);
    }
    EXPECT_EQ(seated.money_info().user_money(), room()->seats()[seated.seat_id()]->gold.balance());
    if (seated.uid() == player.id) {
      EXPECT_EQ(codes, arranged);
      EXPECT_EQ(player.gold.balance() - before, seated.money_info().all_addmoney());
    }
  }
  EXPECT_EQ(sum, 0);
  EXPECT_EQ(AllGold(), total);
  // A sync during the show keeps the players in the game's state.
  Enter(GameType::GameSusun, room()->id(), 2);
  const auto during = Last<LoginRoomSuccessRepMsg>(SERVER_MSGSU_LOGINROOM_SUCCESS);
  EXPECT_EQ(during.room_info().room_status(), TABLE_STATE_SETTLE);
  EXPECT_GE(during.room_info().count_down(), kSusunShowSeconds - 1);
  for (const PlayerInfo& seated : during.player_info()) {
    EXPECT_EQ(seated.base_info().user_status(), USER_STATE_VS_POKER);
  }
  // The next game once the show is over.
  EXPECT_GE(RunUntil([&] { return Heard(SERVER_MSGSU_GAME_START) > 1; }), kSusunShowSeconds);
}

TEST_F(StandInSusun, ShowsTheShotsTheAllShotAndTheSpecialHandAndWaitsForThem) {
  script.playerSeat = 0;
  // The bots keep the order of the script's hands. Left to arrange, the bot on seat 1 would have
  // an order that is no bust, and the expected scores would not hold.
  script.botsArrange = false;
  // The script's hands are dealt as they stand, so the player on seat 0 gets the winning one.
  script.hands.push_back(kShootingDeal);
  Enter(GameType::GameSusun, 0, 1);
  const int64_t total = AllGold();
  AwaitArranging();
  const auto order = Last<StartExchangPokerPushMsg>(SERVER_MSGSU_START_CHANGE);
  for (const ExchangInfo& info : order.special_info()) {
    EXPECT_EQ(info.special_type(), info.seat_id() == 3 ? kSixPairs : kNoSpecial);
  }
  // The special hand needs no arranging.
  EXPECT_TRUE(room()->HasSubmitted(3));
  Submit(kShootingDeal.at(0));
  const auto over = AwaitGameOver();
  EXPECT_EQ(AllGold(), total);
  const auto scores = ScoreSusun(ShootingPlayers());
  const int64_t ante = room()->ante();
  ASSERT_EQ(over.player_info_size(), 4);
  for (const PlayerInfo& seated : over.player_info()) {
    const SusunPlayerOut& score = scores.at(seated.seat_id());
    // Gold is points times the ante: with an ante of 100, seat 0's 91 points would bring 9100.
    EXPECT_EQ(seated.money_info().all_addmoney(), score.total * ante) << seated.seat_id();
    const CalcuInfo& events = seated.caclu_info();
    EXPECT_EQ(events.shot_list_size(), std::ssize(score.shots));
    EXPECT_EQ(events.all_shot_size(), std::ssize(score.allShot));
    EXPECT_EQ(events.special_list_size(), std::ssize(score.specials));
    const PokerData& data = seated.poker_data();
    if (seated.seat_id() == 3) {
      EXPECT_EQ(data.special_type(), kSixPairs);
      // A special hand is shown as a whole, so it carries no row results and the row checks below
      // are passed over.
      EXPECT_EQ(data.poker_group_size(), 0);
      continue;
    }
    EXPECT_EQ(data.is_bust(), seated.seat_id() == 1);
    for (int row = 0; row < 3; ++row) {
      EXPECT_EQ(data.poker_group(row).scores1(), score.rowPoints[row]);
      EXPECT_EQ(data.poker_group(row).scores2(), score.rowBonus[row]);
    }
  }
  const PlayerInfo& first = over.player_info(0);
  ASSERT_EQ(first.caclu_info().all_shot_size(), 2);
  EXPECT_EQ(first.caclu_info().all_shot(1).seat_id(), 2);
  // The second entry of the all-shot carries the totals after both losers have paid, 96 for seat 0
  // and -42 for seat 2. The special hand's 5 points come off later.
  EXPECT_EQ(first.caclu_info().all_shot(1).shot_score_a(), 96);
  EXPECT_EQ(first.caclu_info().all_shot(1).shot_score_b(), -42);
  EXPECT_EQ(first.exp_info().add_exp(), 2);
  // The busts, three shots, the all-shot and the special hand lengthen the show.
  EXPECT_GE(RunUntil([&] { return Heard(SERVER_MSGSU_GAME_START) > 1; }),
            SusunRoom::ShowSeconds(scores) - 0.25);
}

TEST_F(StandInSusun, SubmitsForAPlayerWhoseTimeRanOutAndIgnoresHisLateSubmit) {
  script.playerSeat = 1;
  script.arrangeSeconds = 10;
  Enter(GameType::GameSusun, 0, 1);
  AwaitArranging();
  // The hand as dealt is kept in a copy, because the swap below changes the room's.
  const std::vector<int> dealt = room()->HandOf(1);
  Swap({{0, 1}});
  std::vector<int> asLeft = dealt;
  std::swap(asLeft[0], asLeft[1]);
  const double took = RunUntil([&] { return FinishesOf(player.id) > 0; });
  EXPECT_GE(took, script.arrangeSeconds);
  // The server waits a grace period beyond the countdown before it submits for him; the half
  // second allows for the steps of the clock.
  EXPECT_LE(took, script.arrangeSeconds + kSusunGraceSeconds + 0.5);
  EXPECT_TRUE(room()->HasSubmitted(1));
  // His own submit, sent as the countdown ran out, comes too late.
  Submit(Arrangements(dealt, 1).front(), false);
  // His late submit must bring no second push; the one that counts is the server's, with the rows
  // as his swap left them.
  EXPECT_EQ(FinishesOf(player.id), 1u);
  const auto over = AwaitGameOver();
  for (const PlayerInfo& seated : over.player_info()) {
    if (seated.uid() == player.id) {
      EXPECT_EQ(CodesOf(seated.poker_data()), asLeft);
    }
  }
  // The next game waits for him again.
  Await<StartExchangPokerPushMsg>(SERVER_MSGSU_START_CHANGE);
  // Nearly nothing would pass here if his submit from the last game still counted, so the full
  // countdown shows that it was cleared.
  EXPECT_GE(RunUntil([&] { return room()->HasSubmitted(1); }), script.arrangeSeconds);

  // The leave answer comes on the table's own command.
  Ask(GameServerCmd::Logout_Room_Req);
  EXPECT_EQ(Last<LeaveRoomRepMsg>(SERVER_MSGSU_REP_LEAVE_ROOM).money(), player.gold.balance());
  EXPECT_EQ(Heard(GameServerCmd::Logout_Room_Res), 0u);
  EXPECT_EQ(room(), nullptr);
}

TEST_F(StandInSusun, TheGroupTipsCostOnePropAGameAndTheChosenOneIsTheHand) {
  player.sortCards = 0;
  script.playerSeat = 0;
  Enter(GameType::GameSusun, 0, 1);
  Ask(CLIENT_MSGSU_REQ_GROUP_TIP);
  // Before the deal the request is refused for the phase, although he has no prop either; the lack
  // of a prop is reported only once the hands are being arranged.
  EXPECT_EQ(LastError(), ERROR_GAME_HAS_OVER);
  AwaitArranging();
  Ask(CLIENT_MSGSU_REQ_GROUP_TIP);
  EXPECT_EQ(LastError(), ERROR_LESS_PROP);
  EXPECT_EQ(Heard(SERVER_MSGSU_REP_GROUP_TIP), 0u);
  player.sortCards = 2;
  Ask(CLIENT_MSGSU_REQ_GROUP_TIP);
  auto tips = Last<PokerGroupTips>(SERVER_MSGSU_REP_GROUP_TIP);
  EXPECT_EQ(tips.prop_cnt(), 1);
  // At least two are needed, because the test picks index 1 below.
  ASSERT_GE(tips.poker_data_size(), 2);
  EXPECT_LE(tips.poker_data_size(), kSusunSuggestions);
  // A copy, so that the refused pick can be checked against the hand as it was before.
  const std::vector<int> hand = room()->HandOf(0);
  for (const PokerData& suggestion : tips.poker_data()) {
    const std::vector<int> codes = CodesOf(suggestion);
    EXPECT_TRUE(std::ranges::is_permutation(codes, hand));
    const SusunRows rows = JudgeRows(codes);
    EXPECT_FALSE(rows.isBust);
    ASSERT_EQ(suggestion.poker_group_size(), 3);
    EXPECT_EQ(suggestion.poker_group(2).poker_type(), rows.types[2]);
  }
  // Asked again in the same game it costs nothing.
  Ask(CLIENT_MSGSU_REQ_GROUP_TIP);
  EXPECT_EQ(Last<PokerGroupTips>(SERVER_MSGSU_REP_GROUP_TIP).prop_cnt(), 1);
  EXPECT_EQ(player.sortCards, 1);
  ExchangePokerFromGroupTips pick;
  // Indexes start at 0, so the number of suggestions is the first one out of range.
  pick.set_tips_index(tips.poker_data_size());
  Ask(SERVER_MSGSU_EXCHANGE_TIPS, pick);
  EXPECT_EQ(LastError(), ERROR_INVALID_DATA);
  EXPECT_EQ(room()->HandOf(0), hand);
  pick.set_tips_index(1);
  Ask(SERVER_MSGSU_EXCHANGE_TIPS, pick);
  EXPECT_EQ(room()->HandOf(0), CodesOf(tips.poker_data(1)));
  // Swaps go on from the suggestion, and a sync in the middle gives the rows as they stand.
  Swap({{3, 8}});
  // Position 3 now holds what the suggestion had at 8, which shows that the swap worked on the
  // chosen rows and not on the cards as dealt.
  EXPECT_EQ(room()->HandOf(0)[3], CodesOf(tips.poker_data(1))[8]);
  Enter(GameType::GameSusun, room()->id(), 1);
  const auto sync = Last<LoginRoomSuccessRepMsg>(SERVER_MSGSU_LOGINROOM_SUCCESS);
  EXPECT_EQ(sync.room_info().room_status(), TABLE_STATE_DEALCARDS);
  EXPECT_GT(sync.room_info().count_down(), 0);
  for (const PlayerInfo& seated : sync.player_info()) {
    if (seated.uid() != player.id) {
      EXPECT_EQ(std::ranges::count(CodesOf(seated.poker_data()), 0), kSusunHand);
      continue;
    }
    EXPECT_EQ(CodesOf(seated.poker_data()), room()->HandOf(0));
    EXPECT_EQ(seated.base_info().user_status(), USER_STATE_DEALCARDS);
  }
  // After the submit the suggestions are over.
  Submit(room()->HandOf(0));
  pick.set_tips_index(0);
  Ask(SERVER_MSGSU_EXCHANGE_TIPS, pick);
  // The hand still is suggestion 1 with its swap, so a pick that took effect after the submit
  // would show as suggestion 0.
  EXPECT_NE(room()->HandOf(0), CodesOf(tips.poker_data(0)));
}

TEST_F(StandInSusun, AWatcherSitsOnAFreeSeatAndOnlyTheSyncThatFollowsSeatsHim) {
  script.seatsWhoEnters = false;
  script.playerSeat = 1;
  Enter(GameType::GameSusun, 0, 1);
  EXPECT_EQ(mySeat(), kNotSeated);
  EXPECT_EQ(Last<LoginRoomSuccessRepMsg>(SERVER_MSGSU_LOGINROOM_SUCCESS).player_info_size(), 3);
  // Three bots play while he watches: he is dealt nothing of his own.
  Await<StartGamePushMsg>(SERVER_MSGSU_GAME_START);
  const auto deal = Last<DealPokerPushMsg>(SERVER_MSGSU_DEAL_CARDS);
  EXPECT_EQ(deal.seat_id_size(), 3);
  EXPECT_FALSE(deal.has_poker_data());
  // The script's player seat stays free for him while the three bots play.
  EXPECT_EQ(room()->seats()[1], nullptr);
  UserSitDownReqMsg sit;
  sit.set_seat_id(0);
  Ask(CLIENT_MSGSU_REQUEST_SITDOWN, sit);
  EXPECT_EQ(LastError(), ERROR_SEAT_NOT_EMPTY);
  sit.set_seat_id(1);
  sit.set_auto_sit(0);
  // Counted before he sits, so that the check below wants exactly one more sync and not any
  // earlier one.
  const std::size_t syncs = Heard(SERVER_MSGSU_LOGINROOM_SUCCESS);
  Ask(CLIENT_MSGSU_REQUEST_SITDOWN, sit);
  EXPECT_EQ(mySeat(), 1);
  EXPECT_EQ(Last<SomeSitDownPushMsg>(SERVER_MSGSU_USER_SITDOWN).player_info().uid(), player.id);
  ASSERT_EQ(Heard(SERVER_MSGSU_LOGINROOM_SUCCESS), syncs + 1);
  const auto sync = Last<LoginRoomSuccessRepMsg>(SERVER_MSGSU_LOGINROOM_SUCCESS);
  EXPECT_EQ(sync.player_info_size(), 4);
  const auto me = std::ranges::find_if(
      sync.player_info(), [&](const PlayerInfo& one) { return one.uid() == player.id; });
  // Has to hold before `me` is used, as a search that finds nothing gives the end of the list.
  ASSERT_NE(me, sync.player_info().end());
  EXPECT_EQ(me->seat_id(), 1);
  EXPECT_EQ(me->base_info().user_status(), USER_STATE_READY);
  // Dealt in from the next game on, and he may not stand up in it.
  EXPECT_FALSE(room()->IsPlaying(1));
  // The game under way when he sat down ends with the three who were dealt in.
  EXPECT_EQ(AwaitGameOver().player_info_size(), 3);
  AwaitArranging();
  EXPECT_TRUE(room()->IsPlaying(1));
  Ask(GameServerCmd::User_StandUp_Req);
  EXPECT_EQ(LastError(), ERROR_FORBID_STANDUP_PLAYING);
  EXPECT_EQ(mySeat(), 1);
}

TEST_F(StandInSusun, StandsUpAPlayerWithTooLittleGoldWhoWatchesUntilHeSitsAgain) {
  script.playerSeat = 3;
  Enter(GameType::GameSusun, 0, 1);
  // Kept to show later that he comes back to the same table.
  SusunRoom* const table = room();
  const int64_t need = table->leastMoney();
  Ledger elsewhere;
  // Leaves him half of the least that the table asks for: if it were 1000, he would keep 500.
  const int64_t spent = player.gold.balance() - need / 2;
  ASSERT_TRUE(player.gold.Debit(spent, "elsewhere"));
  // The gold that he is without waits in a ledger of its own, so that the very same amount can be
  // returned to him.
  elsewhere.Credit(spent, "elsewhere");
  const auto stood = Await<SomeStandUpPushMsg>(Player_StandUp_Push);
  EXPECT_EQ(stood.uid(), player.id);
  EXPECT_EQ(stood.seat_id(), 3);
  EXPECT_EQ(stood.reason(), ERROR_LESS_MONEY_STANDUP);
  EXPECT_EQ(stood.user_money(), player.gold.balance());
  EXPECT_EQ(mySeat(), kNotSeated);
  // The bots play on and leave him the seat; coming back he still watches.
  const auto start = Await<StartGamePushMsg>(SERVER_MSGSU_GAME_START);
  EXPECT_EQ(start.player_info_size(), 3);
  EXPECT_EQ(table->seats()[3], nullptr);
  Enter(GameType::GameSusun, table->id(), 1);
  // The table did not close when he stood up, as he stays in it as a watcher.
  EXPECT_EQ(room(), table);
  EXPECT_EQ(mySeat(), kNotSeated);
  EXPECT_EQ(Last<LoginRoomSuccessRepMsg>(SERVER_MSGSU_LOGINROOM_SUCCESS).player_info_size(), 3);
  UserSitDownReqMsg sit;
  sit.set_seat_id(3);
  Ask(CLIENT_MSGSU_REQUEST_SITDOWN, sit);
  EXPECT_EQ(LastError(), ERROR_SITDOWN_LESS_MONEY);
  // A seat outside the table gets an error of its own, although his gold is still too little.
  sit.set_seat_id(-1);
  Ask(CLIENT_MSGSU_REQUEST_SITDOWN, sit);
  EXPECT_EQ(LastError(), ERROR_INVALID_SEAT_ID);
  ASSERT_TRUE(elsewhere.Debit(spent, "back"));
  player.gold.Credit(spent, "back");
  sit.set_seat_id(3);
  Ask(CLIENT_MSGSU_REQUEST_SITDOWN, sit);
  EXPECT_EQ(mySeat(), 3);
  // Between games a seated player may stand up.
  AwaitGameOver();
  Ask(GameServerCmd::User_StandUp_Req);
  // He was dealt into no game since he sat down, and the game has ended, so nothing holds him on
  // the seat.
  EXPECT_EQ(mySeat(), kNotSeated);
}

// Many games with bots, the player now taking a suggestion, now letting his time run out: every
// game settles to nothing and no gold is lost.
TEST_F(StandInSusun, KeepsAllGoldOverManyGames) {
  script.arrangeSeconds = 8;
  script.thinkSeconds.reset();
  script.chatter = true;
  player.sortCards = 100;
  Enter(GameType::GameSusun, 0, 1);
  // House and accounts are counted together, so gold that passes between them leaves this total as
  // it is.
  const int64_t total = AllGold();
  std::set<int> states;
  for (int game = 0; game < 10; ++game) {
    Await<StartExchangPokerPushMsg>(SERVER_MSGSU_START_CHANGE);
    // Games 0, 2, 4, 6 and 8 are the ones he plays himself. A special hand counts as submitted
    // from the start, and then there is nothing to pick.
    if (game % 2 == 0 && !room()->HasSubmitted(mySeat())) {
      Ask(CLIENT_MSGSU_REQ_GROUP_TIP);
      ExchangePokerFromGroupTips pick;
      pick.set_tips_index(0);
      Ask(SERVER_MSGSU_EXCHANGE_TIPS, pick);
      Submit(room()->HandOf(mySeat()));
    }
    const auto over = AwaitGameOver();
    int64_t net = 0;
    for (const PlayerInfo& seated : over.player_info()) {
      net += seated.money_info().all_addmoney();
      EXPECT_EQ(seated.money_info().user_money(),
                room()->seats()[seated.seat_id()]->gold.balance());
      if (seated.uid() == player.id && game % 2 == 0) {
        // Holds for both ways through an even game: a suggestion is in order, and a special hand
        // is not judged as a bust.
        EXPECT_FALSE(seated.poker_data().is_bust()) << "game " << game;
      }
    }
    EXPECT_EQ(net, 0);
    EXPECT_EQ(AllGold(), total) << "game " << game;
  }
}

}  // namespace
}  // namespace meja::standin
