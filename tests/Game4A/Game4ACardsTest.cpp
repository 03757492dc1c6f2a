// The card-compare table's cards: the deal from the heap, draws, the player's selection, throws
// onto the pile and back to the heap, and the opening at the game's end, on the real card layer
// with the turn-table seats that bind the hands.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "Game4A/HandSeat.h"
#include "Game4A/PokerControl.h"
#include "Game4A/ThrowMatch.h"
#include "Game4A/ThrowPile.h"
#include "GameBase/TurnTable/SeatControl.h"
#include "Host/Scene/GameManager.h"
#include "Host/Scene/ViewManager.h"
#include "Http/Data/GamePlayer.h"
#include "Net/Proto/RoomServer4A.pb.h"
#include "Support/StandInTable.h"
#include "Support/TableSheet.h"
#include "Support/TableTest.h"
#include "Support/Window.h"

namespace meja::game4a {
namespace {

constexpr int Code(int suit, int rank) { return suit * 256 + rank; }

TEST(Game4AThrowMatch, AThrownCodeTakesTheLastEntryThatShowsItOrHidesACard) {
  const struct {
    std::vector<int> hand;
    std::vector<int> thrown;
    std::vector<int> taken;
    std::vector<int> rest;
  } cases[] = {
      // Another player's hidden hand gives up its last cards, one a code.
      {{0, 0, 0, 0, 0}, {Code(1, 7)}, {4}, {0, 0, 0, 0}},
      {{0, 0, 0, 0, 0}, {Code(1, 7), Code(2, 7)}, {4, 3}, {0, 0, 0}},
      // The own hand: the very card, the last of two equal codes.
      {{Code(1, 5), Code(2, 9), Code(1, 5)}, {Code(1, 5)}, {2}, {Code(1, 5), Code(2, 9)}},
      {{Code(1, 5), Code(2, 9), Code(3, 12)}, {Code(2, 9), Code(1, 5)}, {1, 0}, {Code(3, 12)}},
      // A hidden card after the very card goes first.
      {{Code(1, 5), 0}, {Code(1, 5)}, {1}, {Code(1, 5)}},
      // What matches nothing takes nothing, and a hand never loses more than it holds.
      {{Code(1, 5), Code(2, 9)}, {Code(4, 14)}, {}, {Code(1, 5), Code(2, 9)}},
      {{0}, {Code(1, 5), Code(2, 9)}, {0}, {}},
      {{}, {Code(1, 5)}, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.hand) + " " + ::testing::PrintToString(c.thrown));
    EXPECT_EQ(MatchThrow(c.hand, c.thrown), c.taken);
    EXPECT_EQ(WithoutThrow(c.hand, c.thrown), c.rest);
  }
}

TEST(Game4AThrowPile, TheFirstThrowerStartsThePileAndItsNextThrowSendsThePileBack) {
  const struct {
    int startSeat;
    int thrower;
    PileStep step;
  } cases[] = {
      {-1, 3, {3, false}}, {-1, 0, {0, false}}, {3, 1, {3, false}},
      {3, 3, {3, true}},   {0, 0, {0, true}},   {0, 4, {0, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.startSeat) + " " + std::to_string(c.thrower));
    const PileStep step = NextPile(c.startSeat, c.thrower);
    EXPECT_EQ(step.startSeat, c.step.startSeat);
    EXPECT_EQ(step.recyclesPile, c.step.recyclesPile);
  }
}

TEST(Game4ALayout, RowsFansAndThrowSpotsFollowTheirAngles) {
  const Vec2 anchor{0, -260};
  EXPECT_EQ(OwnSlot(anchor, 5, 0).point, (Vec2{-120, -260}));
  EXPECT_EQ(OwnSlot(anchor, 5, 4).point, (Vec2{120, -260}));
  EXPECT_EQ(OwnSlot(anchor, 1, 0).point, anchor);
  // Left of the middle the fan rises from 90 - half; right of it, it falls from half - 90.
  EXPECT_DOUBLE_EQ(FanSlot({-300, 0}, 5, 0).tilt, 60);
  EXPECT_DOUBLE_EQ(FanSlot({-300, 0}, 5, 4).tilt, 120);
  EXPECT_DOUBLE_EQ(FanSlot({300, 0}, 5, 0).tilt, -60);
  EXPECT_DOUBLE_EQ(FanSlot({300, 0}, 5, 4).tilt, -120);
  EXPECT_NEAR(FanSlot({-300, 0}, 1, 0).point.x, -400, 1e-9);
  // One card thrown from the own seat lies 270 straight up, turned by the throw's tilt.
  const CardPlace one = ThrowSlot(anchor, kThrowOffset[0], 1, 0, 7);
  EXPECT_NEAR(one.point.x, 0, 1e-9);
  EXPECT_NEAR(one.point.y, 10, 1e-9);
  EXPECT_DOUBLE_EQ(one.tilt, 7);
  EXPECT_DOUBLE_EQ(ThrowSlot(anchor, kThrowOffset[1], 3, 2, 0).tilt, 15 - 83 - 20);
  EXPECT_EQ(UnfoldPoint({300, 0}, 3, 0), (Vec2{330, 0}));
  EXPECT_EQ(UnfoldPoint({-300, 0}, 3, 0), (Vec2{-390, 0}));
  EXPECT_EQ(UnfoldPoint({-300, 0}, 3, 2), (Vec2{-330, 0}));
  EXPECT_EQ(SpecialSlot({0, 0}, true, 5, 0).point, (Vec2{-116, -56}));
  EXPECT_EQ(SpecialSlot({0, 0}, false, 5, 4).point, (Vec2{70, -33}));
  // The ace sorts below the 2, and one rank sorts by suit.
  EXPECT_LT(SortKey(Code(4, 14)), SortKey(Code(1, 2)));
  EXPECT_LT(SortKey(Code(1, 7)), SortKey(Code(2, 7)));
  EXPECT_EQ(SpecialName(11), "3张");
  EXPECT_EQ(SpecialName(16), "同花顺");
  EXPECT_TRUE(SpecialName(10).empty());
  EXPECT_TRUE(SpecialName(17).empty());
}

// What a seat shows for its hand.
struct ShownSeat final : HandSeat {
  void ShowBoardPoint(int point, double offset) override { boards.push_back({point, offset}); }
  void ShowSpecialCard(std::string text, std::function<void()> done) override {
    banner = std::move(text);
    settled = std::move(done);
  }
  Vec2 specialPos() const override { return {0, 100}; }

  std::vector<std::pair<int, double>> boards;
  std::string banner;
  std::function<void()> settled;
};

class Game4ACards : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    sheet = TableSheet("#2a6b4a");
    // Five seats: the four of a turn table's layer and one more.
    seatLayer = viewMgr().CreatePrefab("GapleSeatsLayer", sheet);
    const Node more = viewMgr().CreatePrefab("GapleSeatsLayer", sheet);
    Node fifth = more.Child("PlayerSeat_0");
    fifth.SetName("PlayerSeat_4");
    fifth.SetParent(seatLayer);
    more.SetActive(false);  // Its other seats would lie as empty chairs over the layer's own.
    cardLayer = viewMgr().CreatePrefab("Game4APokerLayer", sheet);
    table = std::make_unique<StandInTable>();
    cards = std::make_unique<PokerControl>(*table, cardLayer);
    seats = std::make_unique<SeatControl>(
        *table, seatLayer, TurnSeatRules{.seatCount = kHandCount, .selfSeatFixed = false},
        [this](int place) { return &cards->GetHandPoker(place); });
    cards->BindSeats(*seats);
    for (int place = 0; place < kHandCount; ++place) Hand(place).BindHandSeat(&shown[place]);
  }

  void TearDown() override {
    cards->Release();
    EXPECT_EQ(gameMgr().TakenCount("Poker"), 0u) << "every card goes back to its pool";
    seats->Close();
    cards->Close();
    Frame();
    seats.reset();
    cards.reset();
    table.reset();
    viewMgr().CloseView(sheet, true);
    TableTest::TearDown();
  }

  // The player at server seat `own`, the others at theirs; each hand holds its codes.
  void Seat(int own, std::vector<int> others, std::vector<int> ownCodes) {
    std::vector<SeatRecord> records;
    SeatRecord me{.playerId = Player().playerId,
                  .seatId = own,
                  .status = SeatState::WaitingForOthers,
                  .playerMoney = 1'000'000,
                  .publicInfo = Player().ToString()};
    records.push_back(me);
    constexpr const char* kNames[] = {"Dewi", "Budi", "Kanya", "Agus", "Nok"};
    constexpr int64_t kGold[] = {1'840'000, 2'315'000, 965'000, 4'070'000, 1'290'000};
    for (const int seatId : others) {
      const PlayerPublicInfo info{.name = kNames[seatId % 5], .sex = seatId % 2};
      records.push_back({.playerId = 9100 + seatId,
                         .seatId = seatId,
                         .status = SeatState::WaitingForOthers,
                         .playerMoney = kGold[seatId % 5],
                         .publicInfo = info.ToString()});
    }
    seats->SyncSeatPlayers(records);
    cards->GetHandPoker(0).SetPokerData({.pokerPoint = 7, .pokerValue = std::move(ownCodes)});
    for (const int seatId : others) {
      cards->HandOfSeat(seatId)->SetPokerData({.pokerValue = {0, 0, 0, 0, 0}});
    }
  }

  PokerHand& Hand(int place) { return cards->GetHandPoker(place); }
  PokerHand& OfSeat(int seatId) { return *cards->HandOfSeat(seatId); }
  int Dealt() const {
    int count = 0;
    for (int place = 0; place < kHandCount; ++place)
      count += cards->GetHandPoker(place).CardCount();
    return count;
  }
  // Left of the next card, which lies over the rest of this one.
  void TapCard(const PokerHand& hand, int position) {
    const Node card = hand.card(position).sprite();
    TapAt(card.Position() + Vec2{position + 1 < hand.CardCount() ? -30.0 : 0.0, 0});
  }
  double Height(const PokerHand& hand, int position) const {
    return hand.card(position).sprite().LocalPosition().y - hand.anchor().y;
  }

  void DrawForTheOwnSeat(int code, int heapLeft, int point) {
    DealPokerPushMsg draw;
    draw.set_seat_id(0);
    draw.set_poker_data(code);
    draw.set_table_poker(heapLeft);
    draw.set_poker_point(point);
    cards->DealSingleCards(draw);
  }

  void Throw(int seatId, std::vector<int> codes) {
    UserThrowPokerPushMsg push;
    push.set_seat_id(seatId);
    for (const int code : codes) push.add_poker_data(code);
    push.set_poker_point(3);
    cards->ThrowHandCards(push);
  }

  std::unique_ptr<StandInTable> table;
  std::unique_ptr<PokerControl> cards;
  std::unique_ptr<SeatControl> seats;
  std::array<ShownSeat, kHandCount> shown;
  Node sheet;
  Node seatLayer;
  Node cardLayer;
};

const std::vector<int> kOwnCodes{Code(3, 2), Code(1, 14), Code(4, 7), Code(2, 7), Code(1, 13)};

TEST_F(Game4ACards, ThreeSeatsTakeFifteenCardsInThreeSecondsAndLeaveThirtySeven) {
  Seat(2, {0, 4}, kOwnCodes);
  cards->DealHandCards(3);
  // Banker 3: seat 3 is empty and costs no time, so the first card goes to seat 4.
  EXPECT_EQ(OfSeat(4).CardCount(), 1);
  EXPECT_EQ(Dealt(), 1);
  Advance(2700ms);
  EXPECT_EQ(Dealt(), 14);
  EXPECT_EQ(cardLayer.Child("PokerHeap/LbLast").Label(), "38");
  Advance(200ms);
  EXPECT_EQ(Dealt(), 15);
  EXPECT_EQ(cards->heapCount(), 37);
  for (const int seatId : {0, 2, 4}) EXPECT_EQ(OfSeat(seatId).CardCount(), 5);
  EXPECT_EQ(Dealt(), 15) << "the empty seats got nothing";
  EXPECT_TRUE(shown[0].boards.empty()) << "the own point board waits 0.5 s after the deal";
  Advance(600ms);
  ASSERT_EQ(shown[0].boards.size(), 1u);
  EXPECT_EQ(shown[0].boards[0], (std::pair<int, double>{7, 150}));
  EXPECT_FALSE(cards->IsDealing());
  Shot("Game4A-cards-dealt");

  // Every own card turned face up; the others' stay backs in their fans.
  for (int position = 0; position < 5; ++position) {
    EXPECT_TRUE(Hand(0).card(position).sprite().Get("faceUp").Bool());
    EXPECT_FALSE(OfSeat(4).card(position).sprite().Get("faceUp").Bool());
  }
}

TEST_F(Game4ACards, EachPassStartsAtTheBankersSeatAndABankerOfNoneStartsAtSeatFour) {
  const struct {
    int banker;
    int first;
  } cases[] = {{-1, 4}, {0, 0}, {3, 4}, {1, 2}, {4, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.banker);
    cards->Release();
    Seat(2, {0, 4}, kOwnCodes);
    cards->DealHandCards(c.banker);
    EXPECT_EQ(OfSeat(c.first).CardCount(), 1);
    EXPECT_EQ(Dealt(), 1);
  }
}

// A banker's id far outside the seats, as a faulty push may carry, still deals every seat its five.
TEST_F(Game4ACards, ABankerFarOutsideTheSeatsStillDealsEverySeatItsFive) {
  for (const int banker : {INT32_MAX, INT32_MIN}) {
    SCOPED_TRACE(banker);
    cards->Release();
    Seat(2, {0, 4}, kOwnCodes);
    cards->DealHandCards(banker);
    Advance(3500ms);
    for (const int seatId : {0, 2, 4}) EXPECT_EQ(OfSeat(seatId).CardCount(), 5);
  }
}

TEST_F(Game4ACards, AnOwnHandWithoutCodesIsDealtNothingAndShowsNoBoard) {
  Seat(0, {1, 2}, {});
  cards->DealHandCards(0);
  Advance(3s);
  EXPECT_EQ(Hand(0).CardCount(), 0);
  EXPECT_EQ(Dealt(), 10);
  EXPECT_EQ(cards->heapCount(), 42);
  EXPECT_TRUE(shown[0].boards.empty());
}

TEST_F(Game4ACards, TheOwnRowShowsTheAceLeftOfTheTwoAndOneRankInSuitOrder) {
  Seat(0, {}, kOwnCodes);
  cards->SyncHandCards();
  Advance(1s);
  const std::vector<int> sorted{Code(1, 14), Code(3, 2), Code(2, 7), Code(4, 7), Code(1, 13)};
  for (int position = 0; position < 5; ++position) {
    SCOPED_TRACE(position);
    const Node card = Hand(0).card(position).sprite();
    EXPECT_EQ(Hand(0).card(position).code(), sorted[static_cast<size_t>(position)]);
    EXPECT_EQ(card.LocalPosition(), OwnSlot(Hand(0).anchor(), 5, position).point);
    EXPECT_TRUE(card.Get("faceUp").Bool());
  }
  EXPECT_EQ(shown[0].boards.size(), 1u) << "a sync shows the own point board";
}

TEST_F(Game4ACards, ATapRaisesItsRankAndATapOnARaisedCardLowersItAlone) {
  Seat(0, {}, kOwnCodes);
  cards->SyncHandCards();
  Advance(1s);
  TapCard(Hand(0), 4);  // The king.
  Advance(300ms);
  EXPECT_EQ(Hand(0).GetThrowValue(), (std::vector<int>{Code(1, 13)}));
  EXPECT_NEAR(Height(Hand(0), 4), PokerHand::kRaise, 1e-9);

  // An unraised 7 raises both 7s and lowers the king.
  TapCard(Hand(0), 2);
  Advance(300ms);
  EXPECT_EQ(Hand(0).GetThrowValue(), (std::vector<int>{Code(2, 7), Code(4, 7)}));
  for (int position = 0; position < 5; ++position) {
    SCOPED_TRACE(position);
    EXPECT_NEAR(Height(Hand(0), position), Hand(0).IsSelected(position) ? PokerHand::kRaise : 0,
                1e-9);
    EXPECT_NEAR(Hand(0).card(position).sprite().LocalPosition().x,
                OwnSlot(Hand(0).anchor(), 5, position).point.x, 1e-9)
        << "a card rises and falls straight";
  }

  // One raised 7 comes down alone.
  TapCard(Hand(0), 3);
  Advance(300ms);
  EXPECT_EQ(Hand(0).GetThrowValue(), (std::vector<int>{Code(2, 7)}));
  EXPECT_NEAR(Height(Hand(0), 3), 0, 1e-9);
  EXPECT_NEAR(Height(Hand(0), 2), PokerHand::kRaise, 1e-9);
}

TEST_F(Game4ACards, ASelectedCardStaysRaisedAboveItsNewSlotWhenTheRowIsLaidAgain) {
  Seat(0, {}, kOwnCodes);
  cards->SyncHandCards();
  Advance(1s);
  Hand(0).OnCardSelected(13);
  Advance(300ms);
  // A drawn 3 goes between the 2 and the 7s: the king moves one slot on.
  DrawForTheOwnSeat(Code(2, 3), 30, 4);
  Advance(1s);
  ASSERT_EQ(Hand(0).CardCount(), 6);
  EXPECT_EQ(Hand(0).card(5).code(), Code(1, 13));
  EXPECT_EQ(Hand(0).GetThrowValue(), (std::vector<int>{Code(1, 13)}));
  EXPECT_EQ(Hand(0).card(5).sprite().LocalPosition(),
            (OwnSlot(Hand(0).anchor(), 6, 5).point + Vec2{0, PokerHand::kRaise}))
      << "what counts for the throw shows raised";
  EXPECT_NEAR(Height(Hand(0), 2), 0, 1e-9);
  EXPECT_EQ(cards->heapCount(), 30);
  EXPECT_EQ(shown[0].boards.back().first, 4) << "the own board shows the drawn point";
}

TEST_F(Game4ACards, RecommendedCodesLeaveOnlyTheRankOfTheLastRaised) {
  Seat(0, {}, {Code(1, 5), Code(2, 9), Code(3, 5), Code(4, 9), Code(1, 11)});
  cards->SyncHandCards();
  Advance(1s);
  Hand(0).RecommendPoker({Code(1, 5), Code(2, 9)});
  Advance(300ms);
  EXPECT_EQ(Hand(0).GetThrowValue(), (std::vector<int>{Code(2, 9), Code(4, 9)}));
  for (int position = 0; position < 5; ++position) {
    EXPECT_NEAR(Height(Hand(0), position),
                RankOf(Hand(0).card(position).code()) == 9 ? PokerHand::kRaise : 0, 1e-9);
  }
}

TEST_F(Game4ACards, AnothersThrowTurnsItsLastHiddenCardsFaceUpOnItsThrowSpot) {
  Seat(0, {1}, kOwnCodes);
  cards->SyncHandCards();
  Advance(1s);
  // A draw or a throw that names no seat reaches no hand; the heap still shows what is left.
  DealPokerPushMsg nobody;
  nobody.set_table_poker(10);
  cards->DealSingleCards(nobody);
  Throw(-1, {Code(2, 10)});
  Throw(7, {Code(2, 10)});
  EXPECT_EQ(cards->heapCount(), 10);
  EXPECT_EQ(cards->PileCount(), 0);
  EXPECT_EQ(cards->pileStartSeat(), kNoSeat);

  PokerHand& other = OfSeat(1);
  const int place = other.index();
  Throw(1, {Code(2, 10), Code(3, 10)});
  EXPECT_EQ(other.pokerValues(), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(other.pokerPoint(), 3);
  Advance(600ms);
  ASSERT_EQ(cards->PileCount(), 2);
  // The card found last, for the second code, lies first.
  EXPECT_EQ(cards->PileCard(0).code(), Code(3, 10));
  EXPECT_EQ(cards->PileCard(1).code(), Code(2, 10));
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const Node card = cards->PileCard(i).sprite();
    EXPECT_TRUE(card.Get("faceUp").Bool());
    const Vec2 spot =
        ThrowSlot(other.anchor(), kThrowOffset[static_cast<size_t>(place)], 2, i, 0).point;
    EXPECT_NEAR(card.LocalPosition().x, spot.x, 1e-6);
    EXPECT_NEAR(card.LocalPosition().y, spot.y, 1e-6);
    EXPECT_FALSE(TryTap(card)) << "a thrown card takes no tap";
  }
  ASSERT_EQ(other.CardCount(), 3);
  for (int position = 0; position < 3; ++position) {
    EXPECT_FALSE(other.card(position).sprite().Get("faceUp").Bool());
    EXPECT_EQ(other.card(position).sprite().LocalPosition(),
              FanSlot(other.anchor(), 3, position).point);
  }
  Shot("Game4A-cards-throw");
}

TEST_F(Game4ACards, EachThrowLandsOverEveryCardOnThePileWhoeverThrewIt) {
  Seat(0, {1, 3}, kOwnCodes);
  cards->SyncHandCards();
  Advance(1s);
  Throw(3, {Code(2, 11), Code(3, 11)});
  Throw(1, {Code(2, 10)});
  Throw(0, {Code(1, 13)});
  Advance(1s);
  ASSERT_EQ(cards->PileCount(), 4);
  for (int newer = 1; newer < 4; ++newer) {
    for (int older = 0; older < newer; ++older) {
      EXPECT_TRUE(
          window::IsDrawnOver(cards->PileCard(newer).sprite(), cards->PileCard(older).sprite()))
          << newer << " over " << older;
    }
  }
  // And over the hands, whose cards it may cross on its way.
  EXPECT_TRUE(window::IsDrawnOver(cards->PileCard(0).sprite(), OfSeat(1).card(0).sprite()));
  EXPECT_TRUE(window::IsDrawnOver(cards->PileCard(3).sprite(), Hand(0).card(0).sprite()));
  Shot("Game4A-cards-pile");
}

TEST_F(Game4ACards, TheFirstThrowersNextThrowSendsThePileBackOneCardEveryFifthOfASecond) {
  Seat(0, {1, 3}, kOwnCodes);
  cards->SyncHandCards();
  Advance(1s);
  Throw(1, {Code(2, 10)});
  EXPECT_EQ(cards->pileStartSeat(), 1);
  Throw(3, {Code(2, 11), Code(3, 11)});
  Throw(0, {Code(1, 13)});
  Advance(1s);
  EXPECT_EQ(cards->PileCount(), 4);
  EXPECT_EQ(cards->RecyclingCount(), 0);
  const size_t taken = gameMgr().TakenCount("Poker");

  Throw(1, {Code(4, 4)});
  EXPECT_EQ(cards->pileStartSeat(), 1);
  EXPECT_EQ(cards->PileCount(), 1) << "the new card starts the pile anew";
  EXPECT_EQ(cards->RecyclingCount(), 4);
  // Each card takes 0.8 s, and the next starts 0.2 s after it.
  Advance(850ms);
  EXPECT_EQ(cards->RecyclingCount(), 3);
  Advance(200ms);
  EXPECT_EQ(cards->RecyclingCount(), 2);
  Advance(200ms);
  EXPECT_EQ(cards->RecyclingCount(), 1);
  Advance(200ms);
  EXPECT_EQ(cards->RecyclingCount(), 0);
  EXPECT_EQ(cards->PileCount(), 1);
  EXPECT_EQ(gameMgr().TakenCount("Poker"), taken - 4);
}

TEST_F(Game4ACards, ASpecialHandShowsItsBannerThenItsCardsUnderItAndNoBoard) {
  Seat(0, {1}, kOwnCodes);
  cards->SyncHandCards();
  Advance(1s);
  const size_t boards = shown[0].boards.size();
  const std::vector<int> flush{Code(2, 3), Code(2, 6), Code(2, 8), Code(2, 11), Code(2, 14)};
  Hand(0).SetPokerData({.pokerType = 13, .pokerPoint = 0, .pokerValue = flush});
  OfSeat(1).SetPokerData(
      {.pokerType = 2, .pokerPoint = 6, .pokerValue = {Code(1, 2), Code(3, 3), Code(4, 9)}});
  cards->OpenSelfHandCard();
  EXPECT_EQ(shown[0].banner, _txt("同花"));
  ASSERT_TRUE(shown[0].settled);
  shown[0].settled();
  Advance(400ms);
  const Vec2 centre = Hand(0).mark().ToLocal({0, 100});
  for (int position = 0; position < 5; ++position) {
    SCOPED_TRACE(position);
    const Node card = Hand(0).card(position).sprite();
    EXPECT_TRUE(card.Get("faceUp").Bool());
    EXPECT_EQ(Hand(0).card(position).code(), flush[static_cast<size_t>(position)]);
    EXPECT_EQ(card.LocalPosition(), SpecialSlot(centre, true, 5, position).point);
    EXPECT_NEAR(card.Rotation(), 0, 1e-9);
  }
  EXPECT_EQ(shown[0].boards.size(), boards) << "a special hand shows no point board";
  // The opened cards are no longer chosen from: a tap leaves them under the banner.
  TapAt(Hand(0).card(4).sprite().Position());
  Advance(300ms);
  EXPECT_EQ(Hand(0).card(4).sprite().LocalPosition(), SpecialSlot(centre, true, 5, 4).point);
  EXPECT_TRUE(Hand(0).GetThrowValue().empty());

  // A plain hand of another seat jumps, turns and unfolds, then shows its board.
  const std::vector<int> listed{0, 1, 4};
  cards->OpenAllHandCard(listed);
  const int place = OfSeat(1).index();
  Advance(500ms);
  EXPECT_TRUE(shown[static_cast<size_t>(place)].boards.empty());
  Advance(1s);
  ASSERT_EQ(shown[static_cast<size_t>(place)].boards.size(), 1u);
  EXPECT_EQ(shown[static_cast<size_t>(place)].boards[0], (std::pair<int, double>{6, 90}));
  for (int position = 0; position < 3; ++position) {
    const Node card = OfSeat(1).card(position).sprite();
    EXPECT_TRUE(card.Get("faceUp").Bool());
    EXPECT_EQ(card.LocalPosition(), UnfoldPoint(OfSeat(1).anchor(), 3, position));
  }
  Shot("Game4A-cards-opened");
}

TEST_F(Game4ACards, AReleaseStopsEveryDealDrawAndRecycleAndDoesNothingTheSecondTime) {
  Seat(0, {1, 2}, kOwnCodes);
  cards->DealHandCards(0);
  Advance(500ms);
  // A draw during the deal starts a task beside it; both stop.
  DealPokerPushMsg draw;
  draw.set_seat_id(1);
  draw.set_table_poker(40);
  cards->DealSingleCards(draw);
  Throw(1, {Code(2, 10)});
  Throw(1, {Code(2, 11)});  // The pile starts back to the heap.
  ASSERT_GT(cards->RecyclingCount(), 0);
  cards->Release();
  EXPECT_FALSE(cards->IsDealing());
  EXPECT_EQ(gameMgr().TakenCount("Poker"), 0u);
  EXPECT_EQ(cards->pileStartSeat(), kNoSeat);
  // The next game's codes, before its deal: no earlier task deals them.
  Seat(0, {1, 2}, kOwnCodes);
  Advance(5s);
  EXPECT_EQ(Dealt(), 0) << "no earlier deal goes on after the release";
  EXPECT_EQ(cards->heapCount(), 40);
  EXPECT_TRUE(shown[0].boards.empty());
  cards->Release();
  cards->Release();
  EXPECT_EQ(gameMgr().TakenCount("Poker"), 0u);

  // After the table view is gone, a release touches nothing.
  Seat(0, {1}, kOwnCodes);
  cards->SyncHandCards();
  viewMgr().CloseView(sheet, true);
  Frame();
  cards->Release();
  cards->Close();
  Frame();
  EXPECT_EQ(gameMgr().TakenCount("Poker"), 0u);
}

TEST_F(Game4ACards, ACardSelectedWhileTheRowIsLaidRisesOverItsNewSlot) {
  Seat(0, {}, kOwnCodes);
  cards->SyncHandCards();
  Advance(1s);
  // A drawn 3 sends the king one slot on; it is picked while it is still on its way.
  DrawForTheOwnSeat(Code(2, 3), 30, 4);
  Advance(100ms);
  ASSERT_EQ(Hand(0).card(5).code(), Code(1, 13));
  Hand(0).OnCardSelected(13);
  Advance(1s);
  EXPECT_EQ(Hand(0).card(5).sprite().LocalPosition(),
            (OwnSlot(Hand(0).anchor(), 6, 5).point + Vec2{0, PokerHand::kRaise}));
}

}  // namespace
}  // namespace meja::game4a
