// The five hands of both halls, dealt, laid out again and opened, on the hall's hand layer.
#include <gtest/gtest.h>

#include "Common/Functions.h"
#include "Game99H/PokerHand.h"
#include "GameBase/BankerHall/HallHands.h"
#include "GameBase/TableCtrl.h"
#include "GameSakongH/PokerHand.h"
#include "Host/Runtime/Scheduler.h"
#include "Host/Scene/GameManager.h"
#include "Host/Scene/ViewManager.h"
#include "Support/ClientTest.h"

namespace meja {
namespace {

// Only what the hands take from a table: a scope and the pools.
class BareTable : public TableCtrl {
 public:
  BareTable() : TableCtrl({.loginSuccess = 0}) {}

 private:
  std::string_view Scene() const override { return ""; }
  void AddEvent() override {}
  void CreateControls(Node) override {}
};

class HallHandsTest : public ClientTest {
 protected:
  // Each test calls this first, since SetUp makes only the table. The isBankerMyself hook reads
  // the field when it is called, so a test may set isBanker after Build and before the opening.
  void Build(int pieces, HandMaker make) {
    layer = viewMgr().CreateBox("HallHands", Layer::Table);
    hands = std::make_unique<HallHands>(
        *table, layer, pieces, std::move(make),
        HallHandHooks{.isBankerMyself = [this] { return isBanker; },
                      .showAreaResult = [this](int area) { lines.push_back(area); }});
  }
  void SetUp() override {
    ClientTest::SetUp();
    table = std::make_unique<BareTable>();
  }
  // Close and one more frame must bring the count of taken pool objects back to 0, so each test
  // here also checks that its hands give everything back. A test that never called Build has no
  // hands to close. The hands were built on the table and therefore go before it.
  void TearDown() override {
    if (hands) hands->Close();
    Frame();
    EXPECT_EQ(gameMgr().TakenCount(), 0u);
    hands.reset();
    table.reset();
    ClientTest::TearDown();
  }

  // An empty string means the badge is hidden. Otherwise the prefix tells which of the two labels
  // is on. Whatever is not the winning style reads as "lose ", and that includes hands that still
  // show question marks.
  std::string Badge(int hand) {
    const Node score = layer.Child(Format("Poker_%d/PokerScore", hand));
    if (!score.IsShown()) return "";
    const bool wins = score.Child("PointWin").IsActive();
    return (wins ? "win " : "lose ") + score.Child(wins ? "PointWin" : "PointLose").Label();
  }

  std::unique_ptr<BareTable> table;
  Node layer;
  std::unique_ptr<HallHands> hands;
  bool isBanker = false;
  std::vector<int> lines;
};

// Hand 0 is the banker and has no win flag; flag i belongs to hand i + 1, so hand 3 takes the 0
// and hand 4 the last 1. The number after the tiles picks a special picture: 14 gives hand 2 its
// own, and its tile codes, which name no tile, are never shown as points.
HandsResult QiuQiuResult() {
  return {.hands = {{{6, 263, 4, 517}, 0},
                    {{6, 263, 4, 517}, 0},
                    {{1799, 1799, 1799, 1799}, 14},
                    {{0, 1, 2, 3}, 0},
                    {{6, 6, 6, 6}, 0}},
          .areaRecords = 4,
          .winFlags = {1, 2, 0, 1}};
}

// One tile leaves every 0.1 s, going round the five hands, so tile n of hand h comes at (n - 1) *
// 0.5 + h * 0.1 s. At 0.6 s seven tiles are out: hands 0 and 1 have two, the others one. The last
// one comes at 1.9 s.
TEST_F(HallHandsTest, AQiuQiuDealGivesATileToEachHandInTurn) {
  Build(game99h::kTilesPerHand, game99h::PokerHand::Make);
  ASSERT_EQ(hands->HandCount(), 5);
  hands->DealHandCards();
  auto held = [&] {
    std::vector<int> count;
    for (int hand = 0; hand < 5; ++hand) {
      int tiles = 0;
      for (int index = 1; index <= 4; ++index) {
        tiles += static_cast<bool>(static_cast<game99h::PokerHand&>(hands->hand(hand)).tile(index));
      }
      count.push_back(tiles);
    }
    return count;
  };
  EXPECT_EQ(held(), (std::vector<int>{1, 0, 0, 0, 0}));
  Advance(0.1s);
  EXPECT_EQ(held(), (std::vector<int>{1, 1, 0, 0, 0}));
  Advance(0.5s);
  EXPECT_EQ(held(), (std::vector<int>{2, 2, 1, 1, 1}));
  // A hand that still lacks tiles shows no badge, not even the one with question marks.
  EXPECT_EQ(Badge(0), "");
  Advance(2s);
  EXPECT_EQ(held(), (std::vector<int>{4, 4, 4, 4, 4}));
  const std::string unknown = Format(_txt("%s : %s"), "?", "?");
  for (int hand = 0; hand < 5; ++hand) EXPECT_EQ(Badge(hand), "lose " + unknown) << hand;
  auto& banker = static_cast<game99h::PokerHand&>(hands->hand(0));
  auto& area = static_cast<game99h::PokerHand&>(hands->hand(1));
  // The areas' tiles are drawn at 0.8, and their places shrink with them: 76 * 0.8 = 60.8 gives
  // 61, and 27 * 0.8 = 21.6 gives 22.
  const double bankerShifts[] = {-76, -27, 27, 76};
  const double areaShifts[] = {-61, -22, 22, 61};
  for (int index = 1; index <= 4; ++index) {
    EXPECT_EQ(banker.tile(index).LocalPosition(), (Vec2{bankerShifts[index - 1], 0}));
    EXPECT_EQ(area.tile(index).LocalPosition(), (Vec2{areaShifts[index - 1], 0}));
    EXPECT_EQ(area.tile(index).Scale(), 0.8);
  }
}

TEST_F(HallHandsTest, TheQiuQiuOpeningTakesAHandEachStepAndShowsItsBadge) {
  Build(game99h::kTilesPerHand, game99h::PokerHand::Make);
  hands->SyncAllCards(5);
  std::vector<std::pair<int, double>> steps;
  // A negative start keeps "never called" apart from a call at 0 s.
  double doneAt = -1;
  const double start = GameTime();
  hands->OpenAllCards(
      QiuQiuResult(), [&](int hand) { steps.emplace_back(hand, GameTime() - start); },
      [&] { doneAt = GameTime() - start; });
  // Half a step in, the banker's badge must be up already. Tiles 6 and 263 count 6 and 7 pips, 13
  // in all, which scores 3; tiles 4 and 517 count 4 and 5, which scores 9.
  Advance(0.7s);
  EXPECT_EQ(Badge(0), "win " + Format(_txt("%s : %s"), 3, 9));
  Advance(7s);
  ASSERT_EQ(steps.size(), 5u);
  for (int hand = 0; hand < 5; ++hand) {
    EXPECT_EQ(steps[hand].first, hand);
    // Hand 4 starts at 5.6 s and takes its full step like the others, so the end comes at 5 * 1.4
    // = 7 s and not with the last hand's start.
    EXPECT_NEAR(steps[hand].second, hand * 1.4, 0.05);
  }
  EXPECT_NEAR(doneAt, 7, 0.05);
  EXPECT_EQ(Badge(1), "win " + Format(_txt("%s : %s"), 3, 9));
  EXPECT_EQ(Badge(2), "");  // Its special picture instead.
  EXPECT_TRUE(layer.Child("Poker_2/Special").IsShown());
  EXPECT_EQ(layer.Child("Poker_2/Special").Sprite(), "Special_Twin");
  EXPECT_EQ(Badge(3), "lose " + Format(_txt("%s : %s"), 1, 5));
  EXPECT_EQ(Badge(4), "win " + Format(_txt("%s : %s"), 2, 2));
  // The banker's hand 0 reports no area result; the four areas do, in order.
  EXPECT_EQ(lines, (std::vector<int>{1, 2, 3, 4}));
  Shot("hall-hands-qiuqiu");
}

// The result holds three hands while five lie on the table. The steps and the final callback must
// still come for all five, and hands 3 and 4 keep their question marks.
TEST_F(HallHandsTest, TheBankersOpeningShowsNoResultLinesAndAMissingHandStaysAsItWas) {
  Build(game99h::kTilesPerHand, game99h::PokerHand::Make);
  isBanker = true;
  hands->SyncAllCards(5);
  HandsResult result = QiuQiuResult();
  result.hands.resize(3);
  int steps = 0;
  bool done = false;
  hands->OpenAllCards(
      result, [&](int) { ++steps; }, [&] { done = true; });
  Advance(8s);
  EXPECT_EQ(steps, 5);
  EXPECT_TRUE(done);
  EXPECT_TRUE(lines.empty());
  EXPECT_EQ(Badge(3), "lose " + Format(_txt("%s : %s"), "?", "?"));
}

// By 3 s the hands at 0, 1.4 and 2.8 s have had their step. The 8 s after the new deal would cover
// hands 3 and 4 and the end at 7 s, so a step or callback left over from the cut opening would
// show up here.
TEST_F(HallHandsTest, AGameStartCutsTheOpeningShort) {
  Build(game99h::kTilesPerHand, game99h::PokerHand::Make);
  hands->SyncAllCards(5);
  std::vector<int> steps;
  bool done = false;
  hands->OpenAllCards(
      QiuQiuResult(), [&](int hand) { steps.push_back(hand); }, [&] { done = true; });
  Advance(3s);
  const std::size_t before = gameMgr().TakenCount();
  EXPECT_GE(before, 20u);
  hands->Release();
  // Five hands of four tiles go back within the call, before any frame runs. The test compares the
  // drop, as other pool objects may be out at that moment.
  EXPECT_EQ(gameMgr().TakenCount(), before - 20);
  hands->DealHandCards();
  Advance(8s);
  EXPECT_EQ(steps, (std::vector<int>{0, 1, 2}));
  EXPECT_FALSE(done);
  EXPECT_EQ(Badge(4), "lose " + Format(_txt("%s : %s"), "?", "?"));
}

TEST_F(HallHandsTest, ASyncWithoutHandsShowsNone) {
  Build(game99h::kTilesPerHand, game99h::PokerHand::Make);
  hands->SyncAllCards(0);
  EXPECT_EQ(gameMgr().TakenCount(), 0u);
  for (int hand = 0; hand < 5; ++hand) EXPECT_EQ(Badge(hand), "");
  hands->SyncAllCards(9);  // Read only for the five hands there are.
  EXPECT_EQ(gameMgr().TakenCount(), 20u);
}

// The row is laid out for the cards that have arrived, not for the full hand: two stand at -27 and
// 27, and they move to -54 and 0 once the third is there. The badge comes earlier, when the last
// card leaves the heap.
TEST_F(HallHandsTest, ASamgongRowRecentresAsItsCardsArrive) {
  Build(sakongh::kCardsPerHand, sakongh::PokerHand::Make);
  hands->DealHandCards();
  auto& banker = static_cast<sakongh::PokerHand&>(hands->hand(0));
  Advance(0.95s);  // Hand 0's second card has come at 0.5 s, its third comes at 1 s.
  EXPECT_EQ(banker.card(1)->sprite().LocalPosition(), (Vec2{-27, 0}));
  EXPECT_EQ(banker.card(2)->sprite().LocalPosition(), (Vec2{27, 0}));
  EXPECT_EQ(Badge(0), "");
  Advance(0.1s);  // The third card leaves the heap.
  EXPECT_EQ(Badge(0), "lose " + Format(_txt("%s点"), "?"));
  Advance(1s);
  EXPECT_EQ(banker.card(1)->sprite().LocalPosition(), (Vec2{-54, 0}));
  EXPECT_EQ(banker.card(2)->sprite().LocalPosition(), (Vec2{0, 0}));
  EXPECT_EQ(banker.card(3)->sprite().LocalPosition(), (Vec2{54, 0}));
}

TEST_F(HallHandsTest, SamgongBadgesTellThePointsTheSpecialHandsAndTheBankersStyle) {
  Build(sakongh::kCardsPerHand, sakongh::PokerHand::Make);
  hands->SyncAllCards(5);
  // Hand 0 shows 0 although its ace, two and three add up to 6: the number comes from the result
  // and is not counted from the cards. Both callbacks may be empty.
  hands->OpenAllCards({.hands = {{{257, 258, 259}, 0},
                                 {{513, 514, 515}, 7},
                                 {{257, 513, 769}, 16},
                                 {{0, 0, 0}, -1},
                                 {{266, 522, 778}, 12}},
                       .areaRecords = 4,
                       .winFlags = {2, 1, 0, 1}},
                      {}, {});
  Advance(8s);
  EXPECT_EQ(Badge(0), "win " + Format(_txt("%s点"), 0));
  // The first area's flag is 2, and only its points are in the losing style: a flag other than 0
  // is not enough for a win.
  EXPECT_EQ(Badge(1), "lose " + Format(_txt("%s点"), 7));
  EXPECT_EQ(layer.Child("Poker_2/Special").Sprite(), "Special_AAA");
  EXPECT_EQ(layer.Child("Poker_2/Special").Scale(), 1);
  EXPECT_EQ(Badge(3), "lose " + Format(_txt("%s点"), "?"));
  EXPECT_EQ(layer.Child("Poker_4/Special").Sprite(), "Special_101010");
  auto& ace = static_cast<sakongh::PokerHand&>(hands->hand(2));
  // Code 257 is an ace sent as rank 1, which this hall's cards must accept to be known.
  EXPECT_TRUE(ace.card(1)->IsKnown());
  Shot("hall-hands-samgong");
}

}  // namespace
}  // namespace meja
