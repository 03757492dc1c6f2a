// The seat's thirteen cards on the table: the deal, the fans, a swap, the opened rows, the special
// hand and the arranging of the player's own hand, with the turn-table seats that bind the hands.
#include "GameSusun/PokerHand.h"
#include "Support/TableSheet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "GameBase/TurnTable/SeatControl.h"
#include "Host/Scene/GameManager.h"
#include "Host/Scene/ViewManager.h"
#include "Http/Data/GamePlayer.h"
#include "Support/StandInTable.h"
#include "Support/TableTest.h"

namespace meja::susun {
namespace {

// The hands and their cards need a control to belong to; this one adds nothing to the base but a
// constructor that takes the table.
struct CardArea final : TableControl {
  explicit CardArea(TableCtrl& table) : TableControl(table) {}
};

using Values = std::array<int, kHandSize>;

// Thirteen codes of one suit, 2 to the ace, or none known.
Values Codes(int suit) {
  Values codes{};
  // The suit sits above the low byte and the rank in it: suit 1 gives 258 for the 2 up to 270 for
  // the ace (14). Position p therefore holds rank p + 1, which the tests below rely on.
  for (int i = 0; i < kHandSize; ++i) codes[static_cast<size_t>(i)] = suit * 256 + 2 + i;
  return codes;
}

HandData Data(const Values& codes, int special = 0) {
  return {.codes = {codes.begin(), codes.end()}, .specialType = special};
}

// Four hands stand on the anchors of one card layer, and a seat control finds them by place. The
// hands can be dealt and moved without any seated player; only tests that ask whose hand it is
// need SeatPlayers.
class SusunPokerHand : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    sheet = TableSheet("#1d5d6b");
    seatLayer = viewMgr().CreatePrefab("GapleSeatsLayer", sheet);
    // Four anchors on the layer; the hands need nothing else of it.
    cardLayer = viewMgr().CreatePrefab("RemiPokerLayer", sheet);
    // Built in order of need: the area refers to the table, the hands to the area, and the seat
    // control looks the hands up by place. The lookup returns plain pointers, while `hands` keeps
    // the ownership.
    table = std::make_unique<StandInTable>();
    area = std::make_unique<CardArea>(*table);
    for (int place = 0; place < 4; ++place) {
      hands.push_back(std::make_unique<PokerHand>(
          *area, cardLayer.Child("Poker_" + std::to_string(place)), place));
      hands.back()->SetHeapPosition({640, 360});
    }
    seats = std::make_unique<SeatControl>(*table, seatLayer, TurnSeatRules{.selfSeatFixed = false},
                                          [this](int place) { return hands.at(place).get(); });
  }

  void TearDown() override {
    // The hands give their cards back first, so that the pool can be counted while everything else
    // still stands. The seat control is closed before the hands are destroyed, because its lookup
    // points into them, and the table they all rest on goes after them.
    for (auto& hand : hands) hand->Release();
    EXPECT_EQ(gameMgr().TakenCount("Poker"), 0u) << "every card goes back to its pool";
    seats->Close();
    area->Close();
    Frame();
    hands.clear();
    seats.reset();
    area.reset();
    table.reset();
    viewMgr().CloseView(sheet, true);
    TableTest::TearDown();
  }

  // The player at server seat 0 and another at seat 1, both playing.
  void SeatPlayers() {
    const auto record = [](int seatId, int64_t playerId) {
      return SeatRecord{.playerId = playerId,
                        .seatId = seatId,
                        .status = SeatState::Arranging,
                        .playerMoney = 1'000'000,
                        .publicInfo = PlayerPublicInfo{.name = "Dewi"}.ToString()};
    };
    // The record that carries the player's own id is what makes place 0 the own hand; the one at
    // seat 1 has a foreign id.
    SeatRecord me = record(0, Player().playerId);
    me.publicInfo = Player().ToString();
    seats->SyncSeatPlayers(std::vector<SeatRecord>{me, record(1, 9101)});
  }

  PokerHand& Own() { return *hands[0]; }
  Node CardNode(const PokerHand& hand, int position) const {
    // The card is looked up through the hand's current order, so after a swap this gives the card
    // that now lies at the position, not the one first dealt there.
    return hand.card(hand.hand().CardAt(position)).sprite();
  }
  void ExpectAt(const PokerHand& hand, int position, const CardPlace& place) const {
    SCOPED_TRACE(position);
    const Node card = CardNode(hand, position);
    EXPECT_NEAR(card.LocalPosition().x, place.point.x, 1e-6);
    EXPECT_NEAR(card.LocalPosition().y, place.point.y, 1e-6);
    EXPECT_NEAR(card.Rotation(), place.tilt, 1e-6);
  }
  void Deal(PokerHand& hand) {
    for (int position = 1; position <= kHandSize; ++position) hand.DealCard(position);
    Advance(1s);
  }

  std::unique_ptr<StandInTable> table;
  std::unique_ptr<CardArea> area;
  std::vector<std::unique_ptr<PokerHand>> hands;
  std::unique_ptr<SeatControl> seats;
  Node sheet;
  Node seatLayer;
  Node cardLayer;
};

// Neighbours in a fan are 15 degrees apart, centred on the middle of the cards from the row's
// first position to `last`. Position 4 with last 8 is two steps left of 6 and tilts 30; with last
// 5 the middle is 4.5, half a step away, and it tilts 7.5.
TEST(SusunFan, RowsFanOutSymmetricallyAboutTheVerticalAndOpenFlat) {
  const struct {
    int position;
    int last;
    double tilt;
  } fans[] = {{1, 3, 15},  {2, 3, 0},     {3, 3, -15}, {4, 8, 30},  {6, 8, 0},   {8, 8, -30},
              {9, 13, 30}, {13, 13, -30}, {4, 4, 0},   {4, 5, 7.5}, {5, 5, -7.5}};
  for (const auto& fan : fans) {
    SCOPED_TRACE(fan.position);
    const CardPlace place = FanPlace(fan.position, fan.last);
    EXPECT_DOUBLE_EQ(place.tilt, fan.tilt);
  }
  // The middle card of a row stands 100 above its row's centre: 120, 60 and 0 for the three rows.
  EXPECT_EQ(FanPlace(2, 3).point, (Vec2{0, 220}));
  EXPECT_EQ(FanPlace(6, 8).point, (Vec2{0, 160}));
  EXPECT_EQ(FanPlace(11, 13).point, (Vec2{0, 100}));
  // The cards lie on a circle of radius 100 about the row's centre, so the left one of three is
  // shifted by 100 times the sine of its tilt, about 25.9.
  EXPECT_NEAR(FanPlace(1, 3).point.x, -100 * std::sin(15 * std::numbers::pi / 180), 1e-9);

  // Opened cards stand 40 apart about the middle of their row, at the height of the fan's middle
  // card: position 4 is two steps left of 6, so x is -80.
  const struct {
    int position;
    Vec2 point;
  } open[] = {{1, {-40, 220}}, {3, {40, 220}}, {4, {-80, 160}}, {8, {80, 160}},
              {9, {-80, 100}}, {11, {0, 100}}, {13, {80, 100}}};
  for (const auto& card : open) EXPECT_EQ(OpenPlace(card.position).point, card.point);
}

TEST_F(SusunPokerHand, DealsTheOwnCardsFaceUpAndTheOthersBacksIntoWideningFans) {
  const Values own = Codes(1);
  // The codes must be set before the deal, as they decide whether a card shows its face. The
  // second hand gets none and is dealt as backs.
  Own().hand().SetPokerData(Data(own));
  Own().DealCard(4);
  Advance(1s);
  ExpectAt(Own(), 4, FanPlace(4, 4));
  EXPECT_NEAR(CardNode(Own(), 4).Rotation(), 0, 1e-9) << "one card of a row stands upright";
  // Each new card widens the fan and shifts those already lying there: position 4, upright while
  // alone, ends at a tilt of 30 once 8 has come.
  for (int position = 5; position <= 8; ++position) Own().DealCard(position);
  Advance(1s);
  for (int position = 4; position <= 8; ++position)
    ExpectAt(Own(), position, FanPlace(position, 8));

  // Positions 4 to 8 are dealt a second time here, and must still end up like the rest.
  Deal(Own());
  Deal(*hands[1]);
  for (int position = 1; position <= kHandSize; ++position) {
    SCOPED_TRACE(position);
    const Node mine = CardNode(Own(), position);
    EXPECT_TRUE(mine.IsActive());
    EXPECT_TRUE(mine.Get("faceUp").Bool());
    EXPECT_EQ(mine.Get("rank").Int(), position + 1) << "the ace shows as 14";
    EXPECT_EQ(mine.Get("suit").Int(), static_cast<int>(Suit::Hearts));
    EXPECT_EQ(mine.Get("z").Int(), position);
    EXPECT_NEAR(mine.Scale(), kTableCardScale, 1e-9);
    const Node theirs = CardNode(*hands[1], position);
    EXPECT_TRUE(theirs.IsActive());
    EXPECT_FALSE(theirs.Get("faceUp").Bool()) << "a code of 0 is dealt face down";
  }
}

TEST_F(SusunPokerHand, ASwapMovesEachCardIntoTheFanOfItsNewRowAtItsNewDepth) {
  const Values own = Codes(3);
  Own().hand().SetPokerData(Data(own));
  Deal(Own());
  // Position 3 held rank 4 and position 9 rank 10. They change places across rows, and each takes
  // the tilt and depth of the position it arrives at.
  Own().SwapPoker(3, 9);
  Advance(1s);
  ExpectAt(Own(), 3, FanPlace(3, 3));
  ExpectAt(Own(), 9, FanPlace(9, 13));
  EXPECT_EQ(CardNode(Own(), 3).Get("rank").Int(), 10);
  EXPECT_EQ(CardNode(Own(), 3).Get("z").Int(), 3);
  EXPECT_EQ(CardNode(Own(), 9).Get("rank").Int(), 4);
  EXPECT_EQ(CardNode(Own(), 9).Get("z").Int(), 9);
  Values expected = own;
  // Positions count from 1 and the values from 0, so positions 3 and 9 are the elements 2 and 8.
  std::swap(expected[2], expected[8]);
  EXPECT_EQ(Own().hand().ToValues(), expected);

  // Another player arranging: the random swaps keep every card in some fan place.
  Deal(*hands[2]);
  // The order after random swaps can't be foretold, so only the places are checked: each position
  // must still hold a card lying exactly in its row's full fan.
  for (int i = 0; i < 20; ++i) hands[2]->SwapRandom();
  Advance(1s);
  for (int position = 1; position <= kHandSize; ++position) {
    ExpectAt(*hands[2], position, FanPlace(position, position <= 3 ? 3 : position <= 8 ? 8 : 13));
  }
}

TEST_F(SusunPokerHand, ARowOpensFlatWithTheServersCodesAndFoldsBack) {
  Deal(*hands[1]);
  // The swap comes before the server's codes, which are then expected by position: the earlier
  // order must not carry over into what the row shows.
  hands[1]->SwapPoker(5, 12);
  const Values shown = Codes(4);
  hands[1]->hand().SetPokerData(Data(shown));
  hands[1]->OpenStackPokers(2, 1);
  Advance(1s);
  for (int position = 1; position <= kHandSize; ++position) {
    SCOPED_TRACE(position);
    const Node card = CardNode(*hands[1], position);
    const bool middle = position >= 4 && position <= 8;
    // The codes of all thirteen cards are known by now, yet only the row that was opened,
    // positions 4 to 8, may turn its faces up.
    EXPECT_EQ(card.Get("faceUp").Bool(), middle);
    if (!middle) continue;
    ExpectAt(*hands[1], position, OpenPlace(position));
    EXPECT_EQ(card.Get("rank").Int(), RowCardOf(shown[position - 1]).value);
    // Raised by 10, the opened row has depths 14 to 18, above the 13 that is the highest of the
    // cards still folded.
    EXPECT_EQ(card.Get("z").Int(), position + 10);
  }
  hands[1]->CloseStackPokers(2, 0.01);
  Advance(100ms);
  for (int position = 4; position <= 8; ++position) {
    ExpectAt(*hands[1], position, FanPlace(position, 8));
    EXPECT_EQ(CardNode(*hands[1], position).Get("z").Int(), position);
  }
}

TEST_F(SusunPokerHand, TheOwnArrangingHandHidesUntilItIsFinished) {
  // Without seated players no hand would count as the own one, and hiding depends on that: the own
  // hand disappears while it is arranged, another's stays in view.
  SeatPlayers();
  ASSERT_TRUE(Own().IsSelf());
  ASSERT_FALSE(hands[1]->IsSelf());
  Own().hand().SetPokerData(Data(Codes(1)));
  Deal(Own());
  Own().OrderByStart();
  EXPECT_TRUE(Own().IsOrderBy());
  EXPECT_FALSE(Own().parent().IsActive()) << "the panel shows the own cards";
  hands[1]->OrderByStart();
  EXPECT_TRUE(hands[1]->IsOrderBy());
  EXPECT_TRUE(hands[1]->parent().IsActive());
  Own().OrderByFinish();
  EXPECT_TRUE(Own().IsStateFinishCards());
  EXPECT_TRUE(Own().parent().IsActive());
  Advance(1s);
  EXPECT_NEAR(Own().parent().Scale(), 1, 1e-9) << "the pulse ends at full size";

  // A special hand is finished at once and stays in view; it opens whole in the show.
  Own().Recycle();
  Own().hand().SetPokerData(Data(Codes(2), 3));
  Deal(Own());
  Own().OrderByStart();
  EXPECT_TRUE(Own().IsStateFinishCards());
  EXPECT_TRUE(Own().parent().IsActive());
  Own().OpenSpecialType(1);
  Advance(1s);
  for (int position = 1; position <= kHandSize; ++position) {
    EXPECT_TRUE(CardNode(Own(), position).Get("faceUp").Bool());
  }
}

TEST_F(SusunPokerHand, RecyclingHidesTheCardsAndForgetsTheServersResults) {
  HandData data = Data(Codes(1), 2);
  // One result for each of the three rows, so that the empty answer for row 1 after recycling
  // shows they were dropped and not merely never set.
  data.groups = {{2, 1, 0}, {3, 1, 0}, {6, 1, 0}};
  data.isBust = true;
  Own().hand().SetPokerData(data);
  Deal(Own());
  // Hidden on purpose: recycling has to bring the hand's parent back into view, while its cards go
  // out of sight.
  Own().SetVisible(false);
  Own().Recycle();
  EXPECT_TRUE(Own().parent().IsActive());
  EXPECT_EQ(Own().hand().GroupOf(1), std::nullopt) << "a later opened row shows no banner";
  EXPECT_EQ(Own().hand().specialType(), 0);
  for (int position = 1; position <= kHandSize; ++position) {
    EXPECT_FALSE(CardNode(Own(), position).IsActive());
  }
  Own().OpenSpecialType(1);
  EXPECT_FALSE(CardNode(Own(), 1).IsActive()) << "without a special hand nothing opens";
  // A hand released with the table does nothing more.
  Own().Release();
  Own().DealCard(1);
  Own().OpenStackPokers(1, 1);
  Own().Recycle();
}

}  // namespace
}  // namespace meja::susun
