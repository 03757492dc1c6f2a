// The hands of the Samgong table: the fan, the deal of each card push card by card and its queue,
// the hand's type and its effect, the sync, the showdown and the stand mark.
#include <gtest/gtest.h>

#include "Common/SoundName.h"
#include "GameSamgong/SamgongCardsFixture.h"
#include "Host/Scene/ResourceManager.h"
#include "Http/Data/GameConfig.h"

namespace meja::samgong {
namespace {

// Both fans keep a fixed gap until they reach a greatest width, then share that width out. At the
// bottom the gap is 90 up to a width of 300, so four cards span 270, five get 300 / 4 = 75 and
// seven get 300 / 6 = 50. Elsewhere it is 62 up to a width of 124, so five cards get 124 / 4 = 31.
TEST(SamgongFan, TheBottomHandFansWiderAndEveryHandClosesUpAsItGrows) {
  // The gap between two cards, by the number of cards.
  const struct {
    int count;
    double bottom;
    double other;
  } kGaps[] = {{2, 90, 62}, {3, 90, 62},   {4, 90, 41.33},
               {5, 75, 31}, {6, 60, 24.8}, {7, 50, 20.67}};
  for (const auto& gap : kGaps) {
    SCOPED_TRACE(gap.count);
    EXPECT_NEAR(FanSlot(true, gap.count, 2).point.x - FanSlot(true, gap.count, 1).point.x,
                gap.bottom, 1e-9);
    // The tolerance is tight enough to tell 41.33 from 124 / 3, so the narrow fan has to use gaps
    // rounded to two decimals.
    EXPECT_NEAR(FanSlot(false, gap.count, 2).point.x - FanSlot(false, gap.count, 1).point.x,
                gap.other, 1e-9);
    // Centred on the hand.
    EXPECT_NEAR(FanSlot(false, gap.count, 1).point.x, -FanSlot(false, gap.count, gap.count).point.x,
                1e-9);
  }
  // A single card has no gap to share and lies at the hand's own origin.
  EXPECT_EQ(FanSlot(true, 1, 1).point, (Vec2{0, 0}));
  EXPECT_NEAR(FanSlot(true, 7, 1).point.x, -150, 1e-9);
  EXPECT_NEAR(FanSlot(true, 7, 7).point.x, 150, 1e-9);
  // The rounded gap puts the outer card of seven at 3 * 20.67 = 62.01 instead of 62, hence the
  // wider tolerance here.
  EXPECT_NEAR(FanSlot(false, 7, 1).point.x, -62, 0.02);
  EXPECT_NEAR(FanSlot(false, 7, 7).point.x, 62, 0.02);
  EXPECT_DOUBLE_EQ(FanSlot(true, 3, 1).scale, 1.2);
  EXPECT_DOUBLE_EQ(FanSlot(false, 3, 1).scale, 0.7);
  EXPECT_DOUBLE_EQ(FanSlot(false, 3, 1).tilt, 0);
}

// The names are translated.
using SamgongTypeLabel = ClientTest;

// Each case passes 7 points, but they reach the text only for a normal hand. A bust shows the box
// with no text, and a type without a label, such as 12, hides the box just as no type does.
TEST_F(SamgongTypeLabel, TheServersTypeNamesTheBoxOrLeavesItEmpty) {
  const struct {
    int type;
    bool shown;
    bool bust;
    std::string text;
  } kTypes[] = {
      {CARD_TYPE_BOOM, true, true, ""},
      {CARD_TYPE_NORMAL, true, false, "7"},
      {CARD_TYPE_SAMGONG, true, false, _txt("三公")},
      {CARD_TYPE_TRIS, true, false, "Tris"},
      {CARD_TYPE_MURNIKECIL, true, false, _txt("纯小")},
      {CARD_TYPE_MURNI, true, false, _txt("纯牌")},
      {CARD_TYPE_MURNISAMGONG, true, false, _txt("纯三公")},
      {CARD_TYPE_NONE, false, false, ""},
      {12, false, false, ""},
  };
  for (const auto& type : kTypes) {
    SCOPED_TRACE(type.type);
    const TypeLabel label = LabelOf(type.type, 7);
    EXPECT_EQ(label.shown, type.shown);
    EXPECT_EQ(label.bust, type.bust);
    EXPECT_EQ(label.text, type.text);
  }
}

// Nine cards leave 0.1 s apart, so card k of the round begins at (k - 1) * 0.1 s. The checks run
// on that one clock from the call of DealHandCards, and a changed Advance shifts every check after
// it.
TEST_F(SamgongCards, ADealGoesRoundCardByCardAndTheOwnTypeFollowsTheOwnLastCard) {
  Sync(Me({}), Seated(kOther, {}));
  const Codes mine{Code(1, 13), Code(2, 5), Code(3, 9)};
  // The seats must hold the whole hand, its type and its points before the deal starts: the deal
  // entries carry only cards, and the label shown later reads its 4 from here.
  Take(0, mine, CARD_TYPE_NORMAL, 4);
  Take(kOther, {0, 0, 0});
  Take(kHouse, {0, 0, 0});
  poker->DealHandCards({Entry(0, mine, 3, MyId()), Entry(kOther, {0, 0, 0}, 3, 9101),
                        Entry(kHouse, {0, 0, 0}, 3, house.playerId)});
  EXPECT_TRUE(poker->IsDealing());

  // The first card of each in the push's order, then the second, then the third, 0.1 s apart.
  PokerHand* const order[] = {&Own(), &Other(), &House()};
  // Half a step in, so that each check falls midway between two cards and not on the moment one
  // begins.
  Advance(0.05s);
  for (int dealt = 1; dealt <= 9; ++dealt) {
    SCOPED_TRACE(dealt);
    // The fifth card, for example, gives (5 - 1) / 3 + 1 = 2 and 4 % 3 = 1: the second card of the
    // second hand in the order.
    const int card = (dealt - 1) / 3 + 1;
    const PokerHand& hand = *order[(dealt - 1) % 3];
    EXPECT_TRUE(CardOf(hand, card).IsActive());
    EXPECT_EQ(CardsShown(Own()) + CardsShown(Other()) + CardsShown(House()), dealt);
    // The ninth card is not followed by a step, so the loop ends at 0.85 s.
    if (dealt < 9) Advance(0.1s);
  }
  EXPECT_EQ(Heard(SoundName::PokerDeal), 9);
  EXPECT_EQ(Heard(SoundName::PokerOpen), 3) << "only the cards whose faces are known turn up";

  // The own third card began at 0.6 s: its type shows at 1.1 s.
  Advance(0.2s);
  // At 1.05 s the last card, begun at 0.8 s, no longer counts as dealing, while the own type still
  // has 0.05 s to wait. The end of the deal and the show of the type are separate moments.
  EXPECT_FALSE(Own().view().typeBox.IsActive());
  EXPECT_FALSE(poker->IsDealing());
  Advance(0.1s);
  EXPECT_TRUE(Own().view().typeBox.IsActive());
  EXPECT_EQ(Own().view().typeLabel.Label(), "4");
  EXPECT_FALSE(Other().view().typeBox.IsActive()) << "only the player's own type shows";
  EXPECT_TRUE(effects.empty()) << "a normal hand plays no effect";

  Advance(0.3s);
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    EXPECT_TRUE(FaceUp(Own(), n));
    EXPECT_EQ(Own().card(n).code(), mine[n - 1]);
    EXPECT_FALSE(FaceUp(Other(), n));
    EXPECT_FALSE(FaceUp(House(), n));
    EXPECT_NEAR(XOf(Own(), n), FanSlot(true, 3, n).point.x, 1e-6);
    EXPECT_NEAR(XOf(House(), n), FanSlot(false, 3, n).point.x, 1e-6);
    EXPECT_NEAR(CardOf(Own(), n).Scale(), 1.2, 1e-6);
  }
}

// The first push deals six cards, from 0 to 0.5 s. The two waiting pushes go on in the same
// rhythm: the own fourth card at 0.6 s, the other's at 0.7 s, the own fifth at 0.8 s.
TEST_F(SamgongCards, PushesThatComeDuringADealAreDealtAfterItInTheirOrder) {
  Sync(Me({}), Seated(kOther, {}));
  // The seats already hold all five cards while the first push deals three, so the number of cards
  // on the table has to follow the entries and not the seat's hand.
  Take(0, {Code(1, 2), Code(1, 3), Code(1, 4), Code(1, 5), Code(1, 6)});
  Take(kOther, {0, 0, 0, 0, 0});
  poker->DealHandCards(
      {Entry(0, {Code(1, 2), Code(1, 3), Code(1, 4)}, 3, MyId()), Entry(kOther, {0, 0, 0}, 3)});
  Advance(0.05s);
  poker->DealHandCards({Entry(0, {Code(1, 5)}, 4, MyId()), Entry(kOther, {0}, 4)});
  poker->DealHandCards({Entry(0, {Code(1, 6)}, 5, MyId()), Entry(kOther, {0}, 5)});
  EXPECT_FALSE(CardOf(Own(), 4).IsActive()) << "the running deal goes first";

  // This is 0.55 s into the deal: all six cards of the first push are out and the next one is not
  // yet due.
  Advance(0.5s);
  EXPECT_EQ(CardsShown(Own()), 3);
  EXPECT_EQ(CardsShown(Other()), 3);
  EXPECT_FALSE(CardOf(Own(), 4).IsActive());
  Advance(0.1s);
  EXPECT_TRUE(CardOf(Own(), 4).IsActive());
  EXPECT_FALSE(CardOf(Own(), 5).IsActive());
  Advance(0.2s);
  EXPECT_TRUE(CardOf(Other(), 4).IsActive());
  EXPECT_TRUE(CardOf(Own(), 5).IsActive()) << "the second waiting push follows the first";
  Advance(1s);
  EXPECT_EQ(CardsShown(Own()), 5);
  EXPECT_EQ(CardsShown(Other()), 5);
  EXPECT_EQ(Own().card(4).code(), Code(1, 5));
  EXPECT_EQ(Own().card(5).code(), Code(1, 6));
  EXPECT_FALSE(poker->IsDealing());
}

// A hand that grows has to move the cards it already shows. Of three cards elsewhere the third
// lies at 62; among four it belongs at half a gap from the centre, 41.33 / 2 = 20.665.
TEST_F(SamgongCards, ADrawnCardReFansTheHand) {
  const Codes three{Code(1, 2), Code(2, 3), Code(3, 4)};
  Sync(Me(three), Seated(kOther, {0, 0, 0}));
  EXPECT_NEAR(XOf(Other(), 3), 62, 1e-6);
  Take(0, {Code(1, 2), Code(2, 3), Code(3, 4), Code(4, 5)});
  Take(kOther, {0, 0, 0, 0});
  poker->DealHandCards({Entry(0, {Code(4, 5)}, 4, MyId()), Entry(kOther, {0}, 4)});

  // Another position's gap shrinks from 62 to 41.33 over 0.5 s; the bottom one's stays 90.
  Advance(0.3s);
  // The other seat's card is second in this push and begins at 0.1 s, so at 0.3 s its hand is
  // still on the way, and at 0.7 s it has settled.
  EXPECT_LT(XOf(Other(), 3), 62);
  EXPECT_GT(XOf(Other(), 3), 20.67);
  Advance(0.4s);
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    // Four cards at the bottom have three gaps of 90, so the first lies at -270 / 2 = -135.
    EXPECT_NEAR(XOf(Own(), n), -135 + (n - 1) * 90, 1e-6);
    EXPECT_NEAR(XOf(Other(), n), FanSlot(false, 4, n).point.x, 1e-6);
  }
  EXPECT_NEAR(XOf(Other(), 2) - XOf(Other(), 1), 41.33, 1e-6);
}

TEST_F(SamgongCards, TheOwnCompletedHandShowsItsTypeAndPlaysItsEffect) {
  const struct {
    int type;
    std::string effect;  // Empty for none.
  } kHands[] = {
      {CARD_TYPE_BOOM, "bust"}, {CARD_TYPE_NORMAL, ""},
      {CARD_TYPE_TRIS, "Tris"}, {CARD_TYPE_MURNISAMGONG, _txt("纯三公")},
      {CARD_TYPE_NONE, ""},
  };
  for (const auto& hand : kHands) {
    SCOPED_TRACE(hand.type);
    // The hand, its type box and the recorded effects outlast one case, so each must start from an
    // empty table.
    poker->Recycle();
    effects.clear();
    // The same three tens serve every type: the label and the effect follow the type the seat was
    // given, not one worked out from the cards.
    const Codes mine{Code(1, 10), Code(2, 10), Code(4, 10)};
    Sync(Me({}), Seated(kOther, {}));
    Take(0, mine, hand.type, 6);
    poker->DealHandCards({Entry(0, mine, 3, MyId())});
    // Alone in the push, the third card begins at 0.2 s and the type is due 0.5 s later, at 0.7 s.
    Advance(1s);

    const SamgongHandView& view = Own().view();
    EXPECT_EQ(view.typeBox.IsActive(), hand.type != CARD_TYPE_NONE);
    EXPECT_EQ(effects, hand.effect.empty() ? std::vector<std::string>{}
                                           : std::vector<std::string>{hand.effect});
    if (hand.type == CARD_TYPE_NONE) continue;
    // Before any win the box has the losing background, yet its text already has the gold that a
    // winner's keeps at the showdown.
    EXPECT_EQ(view.typeBox.Sprite(), "pokertype_losebg");
    EXPECT_EQ(view.typeLabel.Get("topColor").Text(), "#f5f28a");
    const bool bust = hand.type == CARD_TYPE_BOOM;
    // The bust picture and the text exclude each other; the picture is chosen by the configured
    // language.
    EXPECT_EQ(view.bust.IsActive(), bust);
    EXPECT_EQ(view.typeLabel.IsActive(), !bust);
    if (bust) {
      EXPECT_EQ(view.bust.Sprite(), "explode_" + Config().languageName);
    } else if (hand.type == CARD_TYPE_NORMAL) {
      EXPECT_EQ(view.typeLabel.Label(), "6");
    }
  }
}

// A refused card costs one logged error and nothing else: the hand stays as it was, the other
// entries go on, and the queue does not stall.
TEST_F(SamgongCards, AnEighthCardOrAMissingOneIsRefusedAndTheOtherEntriesAreDealt) {
  Codes seven;
  for (int rank = 2; rank <= 8; ++rank) seven.push_back(Code(1, rank));
  // The other two hands start with two cards, so that card 3 is the next one for them while the
  // own hand is already full.
  Sync(Me(seven), Seated(kOther, {0, 0}), {0, 0});
  ASSERT_EQ(Own().count(), 7);
  Codes eight = seven;
  eight.push_back(Code(2, 9));
  Take(0, eight);
  Take(kOther, {0, 0, 0});
  const std::size_t errorsBefore = errors().size();

  // Card 3 of each, by the first entry: the full own hand takes no eighth card, and the house's
  // entry brings none.
  poker->DealHandCards(
      {Entry(kOther, {0}, 3), Entry(0, {Code(2, 9)}, 3, MyId()), Entry(kHouse, {}, 3)});
  Advance(0.5s);
  // One error for the card that found no room and one for the entry without cards.
  EXPECT_EQ(errors().size(), errorsBefore + 2);
  EXPECT_EQ(CardsShown(Other()), 3);
  EXPECT_EQ(CardsShown(House()), 2);
  // A push whose own entry names card 8.
  poker->DealHandCards({Entry(0, {Code(2, 9)}, 8, MyId())});
  Advance(0.5s);
  EXPECT_EQ(errors().size(), errorsBefore + 3);
  EXPECT_EQ(Own().count(), 7);
  EXPECT_EQ(Own().card(7).code(), Code(1, 8)) << "the seventh card stays";
  EXPECT_FALSE(poker->IsDealing());

  // The next push is dealt as usual.
  Take(kOther, {0, 0, 0, 0});
  poker->DealHandCards({Entry(kOther, {0}, 4)});
  Advance(0.6s);
  EXPECT_EQ(CardsShown(Other()), 4);
}

// The positions are checked only 0.1 s after the sync, less than the 0.5 s a re-fan takes, so the
// cards must be laid in place without a glide.
TEST_F(SamgongCards, ASyncLaysTheHandsAtOnceWithTheOwnType) {
  const Codes four{Code(1, 14), Code(2, 12), Code(3, 3), Code(4, 11)};
  Sync(Me(four, CARD_TYPE_NORMAL, 5), Seated(kOther, {0, Code(2, 7), 0, 0}), {0, 0, 0});
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    EXPECT_TRUE(FaceUp(Own(), n));
    EXPECT_EQ(Own().card(n).code(), four[n - 1]);
    EXPECT_NEAR(XOf(Own(), n), FanSlot(true, 4, n).point.x, 1e-6);
    EXPECT_EQ(FaceUp(Other(), n), n == 2) << "only a card with a rank shows its face";
  }
  EXPECT_FALSE(CardOf(Own(), 5).IsActive());
  EXPECT_EQ(CardsShown(House()), 3);
  EXPECT_TRUE(Own().view().typeBox.IsActive());
  EXPECT_EQ(Own().view().typeLabel.Label(), "5");
  EXPECT_FALSE(Other().view().typeBox.IsActive());
  EXPECT_TRUE(effects.empty()) << "a sync plays no effect";
}

// The opening runs in stages: at 0.3 s the cards are gathered at the centre, by 0.6 s the type
// shows and the stand mark is gone, and by 1.1 s the cards lie fanned and face up. Only
// PlayPokerTypeAnim then colours the types by result.
TEST_F(SamgongCards, TheShowdownOpensEveryListedHandAndColoursTheTypesByTheResult) {
  Sync(Me({Code(1, 2), Code(1, 3), Code(1, 4)}, CARD_TYPE_NORMAL, 9), Seated(kOther, {0, 0, 0}),
       {0, 0, 0});
  // The result as the seats take it: the other player lost with all cards known; the house won.
  Take(kOther, {Code(3, 11), Code(3, 12), Code(3, 13)}, CARD_TYPE_SAMGONG);
  // The house was synced with three cards and now holds four, so opening its hand has to add a
  // card as well as turn the others.
  Take(kHouse, {Code(4, 5), Code(4, 6), Code(2, 2), Code(2, 4)}, CARD_TYPE_NORMAL, 7);
  house.result = 5'000;
  house.status = SeatState::Confirmed;
  House().OperateSure();
  EXPECT_TRUE(House().view().completed.IsActive());

  const std::vector<int> rows{0, kOther, kHouse};
  poker->OpenHandCard(rows);
  Advance(0.3s);
  EXPECT_NEAR(CardOf(Other(), 1).LocalPosition().x, 0, 1e-6) << "the cards jump at the centre";
  EXPECT_GT(CardOf(Other(), 1).LocalPosition().y, 0);
  Advance(0.3s);
  EXPECT_FALSE(House().view().completed.IsActive());
  EXPECT_TRUE(Other().view().typeBox.IsActive());
  EXPECT_EQ(Other().view().typeLabel.Label(), _txt("三公"));
  Advance(0.5s);
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    EXPECT_TRUE(FaceUp(Other(), n));
    EXPECT_NEAR(XOf(Other(), n), FanSlot(false, 3, n).point.x, 1e-6);
  }
  EXPECT_EQ(CardsShown(House()), 4) << "the house's hidden fourth card comes to light";
  EXPECT_EQ(House().card(4).code(), Code(2, 4));

  // Taken before the animation, because the move is measured from where the box rests: up 46 for
  // the house, which is not at the bottom.
  const Vec2 home = House().view().typeBox.LocalPosition();
  poker->PlayPokerTypeAnim(rows);
  Advance(0.7s);
  EXPECT_EQ(House().view().typeBox.Sprite(), "pokertype_winbg");
  EXPECT_EQ(House().view().typeLabel.Get("topColor").Text(), "#f5f28a");
  EXPECT_NEAR(House().view().typeBox.LocalPosition().y, home.y + 46, 1e-6);
  EXPECT_EQ(Other().view().typeBox.Sprite(), "pokertype_losebg");
  EXPECT_EQ(Other().view().typeLabel.Get("topColor").Text(), "#bac4db");
  EXPECT_EQ(Own().view().typeBox.Sprite(), "pokertype_losebg") << "no win, no gold";
  Shot("samgong-cards-showdown");
  EXPECT_DOUBLE_EQ(Own().view().typeBox.Scale(), 1);

  // The round ends: every hand is empty again.
  poker->Recycle();
  EXPECT_EQ(CardsShown(Own()) + CardsShown(Other()) + CardsShown(House()), 0);
  EXPECT_FALSE(House().view().typeBox.IsActive());
}

// OpenHandCard leaves a lone row closed, while PlayPokerTypeAnim has no such limit. The wait of
// 1.1 s is as long as a full opening takes, so a late one would be seen.
TEST_F(SamgongCards, AResultOfOneRowOpensNothingButStillMovesItsType) {
  Sync(Me({Code(1, 2), Code(1, 3), Code(1, 4)}, CARD_TYPE_NORMAL, 9), Seated(kOther, {0, 0, 0}));
  Take(kOther, {Code(3, 11), Code(3, 12), Code(3, 13)}, CARD_TYPE_SAMGONG);
  poker->OpenHandCard({kOther});
  Advance(1.1s);
  EXPECT_FALSE(FaceUp(Other(), 1));
  EXPECT_NEAR(XOf(Other(), 1), -62, 1e-6);

  const Vec2 home = Own().view().typeBox.LocalPosition();
  poker->PlayPokerTypeAnim({0});
  Advance(0.7s);
  EXPECT_NEAR(Own().view().typeBox.LocalPosition().y, home.y - 150, 1e-6)
      << "the bottom hand's type drops onto its cards";
}

// At 0.55 s the six cards of the first push are out. Still to come are the queued push at 0.6 s
// and the own type with its bust effect at 0.9 s, 0.5 s after the own third card. Recycle must
// cancel both.
TEST_F(SamgongCards, ARecycleStopsTheDealAndTheWaitingTypeShow) {
  Sync(Me({}), Seated(kOther, {}));
  const Codes mine{Code(1, 10), Code(2, 10), Code(4, 10)};
  Take(0, mine, CARD_TYPE_BOOM);
  poker->DealHandCards({Entry(0, mine, 3, MyId()), Entry(kOther, {0, 0, 0}, 3)});
  poker->DealHandCards({Entry(0, {Code(3, 2)}, 4, MyId())});
  Advance(0.55s);
  poker->Recycle();
  EXPECT_FALSE(poker->IsDealing());
  // Runs to 1.55 s, past both moments, so anything left waiting would have put a card, a type or
  // an effect on the emptied table.
  Advance(1s);
  EXPECT_EQ(CardsShown(Own()) + CardsShown(Other()), 0);
  EXPECT_FALSE(Own().view().typeBox.IsActive());
  EXPECT_TRUE(effects.empty());
}

}  // namespace
}  // namespace meja::samgong
