// The Remi card area: the card faces and meld bands, the own hand's picks, the piles' taps and
// count, draws, discards and the discard chain, the server's order, and the hands opening at the
// end of a hand.
#include "GameRemi/RemiCardsFixture.h"

namespace meja {
namespace {

using remi::Pile;

// These tests feed the card area turns, draws, discards and orders as a server would, let the
// animations run, then compare each hand's codes, slots and faces. Events name server seats while
// hands are read by screen place: seat 2 is place 0, seat 3 place 1, seat 0 place 2 and seat 1
// place 3. Comparing CardsOut with CardsHeld catches a card that left the pool but that neither a
// hand nor a pile holds any more.
class RemiCardArea : public RemiCards {
 protected:
  // Without `after` the record carries no hand list, as for another seat's draw, whose code 0
  // stands for a hidden card. `left` is the draw pile's new count.
  void Draw(int seatId, Pile pile, int code, const std::optional<Codes>& after = {},
            int left = 40) {
    poker->DealSingleCard({.seatId = seatId,
                           .pile = pile,
                           .leftCard = left,
                           .oneCard = code,
                           .hand = after ? std::optional(Hand(*after)) : std::nullopt});
  }
  // For the own seat `after` is the whole hand once the card has gone, not the card removed.
  void Throw(int seatId, int code, const std::optional<Codes>& after = {}) {
    poker->ThrowHandCards({.seatId = seatId,
                           .code = code,
                           .hand = after ? std::optional(Hand(*after)) : std::nullopt});
  }
  // The place that the card is heading for, which leaves out the lift of a picked card.
  static Vec2 Rest(const remi::PokerCard& card) { return card.targetPos(); }
};

// A code is suit times 256 plus rank, so Card(4, 12) is 1036. Aces rank 14, so Card(2, 1), or 513,
// names no card, and neither do suits 0 and 5 or a negative code; those show a back, as 0 does.
TEST_F(RemiCardArea, DrawsEachCodeWithItsFaceOrItsBack) {
  const struct {
    int code;
    int mark;
    bool faceUp;
    int rank;
    Suit suit;
  } kCards[] = {
      {Card(1, 14), 0, true, 14, Suit::Spades}, {Card(4, 12), 2, true, 12, Suit::Diamonds},
      {Card(2, 2), 1, true, 2, Suit::Hearts},   {Card(3, 10), 0, true, 10, Suit::Clubs},
      {0, 0, false, 0, Suit::Hearts},           {Card(5, 3), 1, false, 0, Suit::Hearts},
      {Card(2, 1), 0, false, 0, Suit::Hearts},  {Card(0, 9), 0, false, 0, Suit::Hearts},
      {-Card(1, 5), 0, false, 0, Suit::Hearts},
  };
  Codes codes;
  Codes marks;
  for (const auto& card : kCards) {
    codes.push_back(card.code);
    marks.push_back(card.mark);
  }
  // The steps of Sync, spelled out because Sync passes no marks. The old cards are released before
  // the seats are reset and filled again.
  poker->Release();
  seats->ResetSeats();
  seats->Reset();
  seats->SyncSeatPlayers(std::vector<SeatRecord>{Me(codes, marks)});
  Advance(1.1s);
  ASSERT_EQ(Own().pokers().size(), std::size(kCards));
  for (std::size_t slot = 0; slot < std::size(kCards); ++slot) {
    SCOPED_TRACE(kCards[slot].code);
    const Node card = Own().pokers()[slot]->card();
    EXPECT_EQ(card.Get("faceUp").Bool(), kCards[slot].faceUp);
    // The band needs both a face and a mark: Card(5, 3) carries mark 1 and still shows none.
    EXPECT_EQ(card.Child("Mark").IsShown(), kCards[slot].faceUp && kCards[slot].mark > 0);
    // The rank and suit given in the table for a back are fillers and are not compared.
    if (!kCards[slot].faceUp) continue;
    EXPECT_EQ(card.Get("rank").Int(), kCards[slot].rank);
    EXPECT_EQ(card.Get("suit").Int(), static_cast<int>(kCards[slot].suit));
    EXPECT_EQ(card.Get("mark").Int(), kCards[slot].mark);
  }
  // A code that names no card is drawn as a back without an error being reported.
  EXPECT_TRUE(errors().empty());
  Shot("remi-cards-faces");
}

TEST_F(RemiCardArea, TheOwnHandPicksOneCardAtATime) {
  Sync({k2S, k9H, kQC, kAD});
  remi::PokerCard& two = OwnCard(k2S);
  remi::PokerCard& queen = OwnCard(kQC);
  // Read before any pick. It serves for the queen too, since the cards of the bottom row rest at
  // one height.
  const double rest = Rest(two).y;

  Tap(two.card());
  Advance(0.3s);
  EXPECT_EQ(two.card().LocalPosition().y, rest + 10);
  EXPECT_EQ(Own().GetThrowValue(), k2S);

  Tap(queen.card());
  Advance(0.3s);
  EXPECT_EQ(two.card().LocalPosition().y, rest) << "picking another lowers the first";
  EXPECT_EQ(queen.card().LocalPosition().y, rest + 10);
  EXPECT_EQ(Own().GetThrowValue(), kQC);

  // A second tap on the picked card lays it down, which leaves nothing to throw.
  Tap(queen.card());
  Advance(0.3s);
  EXPECT_EQ(queen.card().LocalPosition().y, rest);
  EXPECT_EQ(Own().GetThrowValue(), std::nullopt);

  // A card on its way to its slot takes no pick.
  Draw(kOwnSeat, Pile::Draw, k7S, Codes{k2S, k7S, k9H, kQC, kAD});
  Advance(0.1s);
  // The seven pushes the nine from slot 1 to slot 2. Were the nine already at rest, the tap below
  // would pick it and the check would prove nothing about moving cards.
  ASSERT_TRUE(OwnCard(k9H).isMove());
  TryTap(OwnCard(k9H).card());
  Advance(0.6s);
  EXPECT_EQ(Own().GetThrowValue(), std::nullopt);

  // Another seat's cards take no taps.
  remi::PokerCard& back = *HandAt(2).pokers().front();
  TryTap(back.card());
  Advance(0.3s);
  EXPECT_FALSE(back.selected());
}

TEST_F(RemiCardArea, ThePilesTakeTapsOnlyToDrawOnTheOwnTurn) {
  Sync({k2S, k9H, kQC});
  EXPECT_FALSE(TryTap(pokerLayer.Child("PokerHeap"))) << "between turns";
  poker->RoundToGettingCard(0);
  EXPECT_FALSE(TryTap(pokerLayer.Child("PokerHeap"))) << "another seat's turn";

  // Three taps follow on one turn. Asking for a card does not end the turn, so the third still
  // sends; the two piles share the 1 s pause, so the second is dropped although it hits the other
  // pile.
  poker->RoundToGettingCard(kOwnSeat);
  Tap(pokerLayer.Child("PokerHeap"));
  Tap(pokerLayer.Child("PokerDiscard"));
  Advance(1.1s);
  Tap(pokerLayer.Child("PokerDiscard"));
  EXPECT_EQ(draws, (std::vector{Pile::Draw, Pile::Discard}))
      << "the second within 1 s sent nothing";
  // The dropped tap does not reach the pileTapped hook either, so three taps count as two.
  EXPECT_EQ(pileTaps, 2);

  // Seat 0 draws here while the turn is still the player's, so the piles close on the draw itself,
  // whoever made it.
  Draw(0, Pile::Draw, 0, std::nullopt, 31);
  EXPECT_EQ(Label("PokerHeap/LbLast"), "31");
  EXPECT_FALSE(TryTap(pokerLayer.Child("PokerHeap"))) << "any draw ends the turn to draw";
}

TEST_F(RemiCardArea, AnOwnDrawGoesWhereTheServerPutsIt) {
  Sync({k2S, k9H, kQC});
  const int out = CardsOut();
  Draw(kOwnSeat, Pile::Draw, kAD, Codes{k2S, k9H, kAD, kQC}, 27);
  Advance(0.6s);
  EXPECT_EQ(CodesAt(0), (Codes{k2S, k9H, kAD, kQC}));
  for (int slot = 0; slot < 4; ++slot) {
    SCOPED_TRACE(slot);
    const remi::PokerCard& card = *Own().pokers()[slot];
    // GetTransByIndex takes the number of cards and a slot counted from 0. The ace belongs in slot
    // 2 of 4, so the queen has to move on to slot 3.
    EXPECT_EQ(card.card().LocalPosition(), Own().GetTransByIndex(4, slot).point);
    EXPECT_TRUE(card.card().Get("faceUp").Bool());
  }
  EXPECT_EQ(Label("PokerHeap/LbLast"), "27");
  EXPECT_EQ(CardsOut(), out + 1);

  // A sort answers with the same cards in another order.
  poker->UpdatePokers(Hand({kQC, kAD, k9H, k2S}, {1, 1, 0, 0}));
  Advance(0.6s);
  EXPECT_EQ(CodesAt(0), (Codes{kQC, kAD, k9H, k2S}));
  EXPECT_EQ(Own().pokers()[0]->cardMark(), 1);
  // The sort rearranges the four cards in hand and takes none from the pool.
  EXPECT_EQ(CardsOut(), out + 1);
}

// A sort may come while a card is picked, and its answer may hold a card that the hand lacks.
TEST_F(RemiCardArea, ASortLaysThePickedCardDownAndShowsEveryCardItLists) {
  Sync({k2S, k9H, kQC, kAD});
  remi::PokerCard& two = OwnCard(k2S);
  Tap(two.card());
  Advance(0.3s);

  poker->UpdatePokers(Hand({kAD, kQC, k9H, k2S}));
  Advance(0.55s);
  // The two was picked and stood 10 higher. An exact match with the slot's point shows that the
  // sort dropped the lift as well as moving the card from slot 0 to slot 3.
  EXPECT_EQ(two.card().LocalPosition(), Own().GetTransByIndex(4, 3).point);
  EXPECT_FALSE(two.selected());

  // The hand has no seven, so this order needs a fifth card, which must come from the pool, show
  // its face and land in slot 1 of 5.
  poker->UpdatePokers(Hand({kAD, k7S, kQC, k9H, k2S}));
  Advance(0.6s);
  ASSERT_EQ(CodesAt(0), (Codes{kAD, k7S, kQC, k9H, k2S}));
  EXPECT_TRUE(OwnCard(k7S).card().IsShown());
  EXPECT_TRUE(OwnCard(k7S).card().Get("faceUp").Bool());
  EXPECT_EQ(OwnCard(k7S).card().LocalPosition(), Own().GetTransByIndex(5, 1).point);
  EXPECT_EQ(CardsOut(), CardsHeld());
}

TEST_F(RemiCardArea, AnotherSeatsDrawAddsABackToItsFan) {
  Sync({k2S}, 7);
  const remi::SlotPose before = HandAt(1).GetTransByIndex(7, 0);
  Draw(3, Pile::Draw, 0);
  Advance(0.6s);
  ASSERT_EQ(CodesAt(1), Hidden(8));
  // The fan widens with its count: at eight cards its first card tilts 5 more than at seven.
  EXPECT_DOUBLE_EQ(HandAt(1).GetTransByIndex(8, 0).tilt, before.tilt + 5);
  for (const auto& card : HandAt(1).pokers()) EXPECT_FALSE(card->card().Get("faceUp").Bool());
}

TEST_F(RemiCardArea, ADiscardShowsItsFaceOnThePileAndFreesTheCardItCovers) {
  Sync({k2S, k9H, kQC});
  const int out = CardsOut();
  Throw(0, k4C);
  Advance(0.6s);
  ASSERT_NE(poker->curDiscard(), nullptr);
  EXPECT_EQ(poker->curDiscard()->number(), k4C);
  EXPECT_TRUE(poker->curDiscard()->card().Get("faceUp").Bool());
  // The player's own cards stand at scale 1.375, and the pile shows them at 0.65 of that, about
  // 0.894.
  EXPECT_DOUBLE_EQ(poker->curDiscard()->card().Scale(), 0.65 * 1.375);
  // Another seat holds seven cards of code 0, so no code can match the four; one back leaves the
  // fan whatever was thrown.
  EXPECT_EQ(CodesAt(2), Hidden(6));

  Throw(kOwnSeat, k9H, Codes{k2S, kQC});
  Advance(0.6s);
  EXPECT_EQ(CodesAt(0), (Codes{k2S, kQC}));
  EXPECT_EQ(poker->curDiscard()->number(), k9H);
  EXPECT_EQ(poker->coveredDiscard(), nullptr);
  EXPECT_EQ(marked, (Codes{k4C}));
  // The 24 cards dealt are 3 own and 3 times 7 hidden. Both discards only move cards from hand to
  // pile; freeing the four then leaves 23: 2 own, 20 hidden and 1 on the pile.
  EXPECT_EQ(CardsOut(), out - 1) << "the covered card went back to the pool";
  EXPECT_EQ(CardsOut(), CardsHeld());
}

TEST_F(RemiCardArea, TwoFastDiscardsLoseNoCard) {
  Sync({k2S, k9H, kQC});
  Throw(0, k4C);
  Advance(0.6s);
  // The jack starts to cover the four, which would normally stay until the jack lands. The pile
  // holds one covered card at a time, so the ten, coming 0.2 s later, forces the four out first to
  // make room for the jack.
  Throw(1, kJH);
  Advance(0.2s);
  Throw(3, k10D);  // Before the jack has landed.
  EXPECT_EQ(marked, (Codes{k4C})) << "the card that the jack covered went at once";
  Advance(0.35s);
  ASSERT_NE(poker->coveredDiscard(), nullptr) << "the jack lies under the ten until it lands";
  EXPECT_EQ(poker->coveredDiscard()->number(), kJH);
  // Now 0.6 s after the ten was thrown: it has landed, and the jack is reported and freed in turn.
  Advance(0.25s);
  EXPECT_EQ(marked, (Codes{k4C, kJH}));
  EXPECT_EQ(poker->curDiscard()->number(), k10D);
  EXPECT_EQ(poker->coveredDiscard(), nullptr);
  EXPECT_EQ(CardsOut(), CardsHeld()) << "every card on the table is held by a hand or a pile";
}

TEST_F(RemiCardArea, ATakeFromTheDiscardPileMovesItsTopIntoTheHand) {
  Sync({k2S, k9H, kQC});
  poker->SyncDiscard(kAD);  // As a sync restores it.
  remi::PokerCard* top = poker->curDiscard();
  Draw(kOwnSeat, Pile::Discard, kAD, Codes{k2S, k9H, kQC, kAD});
  Advance(0.6s);
  EXPECT_EQ(poker->curDiscard(), nullptr);
  // Compares the objects, not the codes: the very card from the pile moves into the hand, so no
  // second ace is taken from the pool.
  EXPECT_EQ(Own().pokers().back().get(), top);
  EXPECT_EQ(CodesAt(0), (Codes{k2S, k9H, kQC, kAD}));
  EXPECT_DOUBLE_EQ(top->card().Scale(), 1.375);
  EXPECT_EQ(top->card().LocalPosition(), Own().GetTransByIndex(4, 3).point);
  // Draw passes its default count of 40 here, and no earlier step has set the label, so a take
  // that wrote the count would show 40.
  EXPECT_EQ(pokerLayer.Child("PokerHeap/LbLast").Label(), "")
      << "a take leaves the count as it was";

  // The card is the player's to pick and discard like any other.
  Tap(top->card());
  EXPECT_EQ(Own().GetThrowValue(), kAD);

  // Another seat takes a card that turns to its back.
  Throw(kOwnSeat, kAD, Codes{k2S, k9H, kQC});
  Advance(0.6s);
  Draw(0, Pile::Discard, 0);
  Advance(0.6s);
  // The ace was face up on the pile. In seat 0's fan its number must become 0, or the hand would
  // give away a known card.
  EXPECT_EQ(CodesAt(2), Hidden(8));
  EXPECT_EQ(CardsOut(), CardsHeld());

  // A quick discard after a take still leaves the taken card face down in that seat's fan.
  for (int round = 0; round < 4; ++round) {
    Advance(1.1s);
    // The pile is empty in round 0, so that take brings a pool card; from round 1 on it takes the
    // four thrown the round before. The throw comes 0.1 s into the flight, while the taken card is
    // still turning.
    Draw(0, Pile::Discard, 0);
    Advance(0.1s);
    Throw(0, k4C);
    Advance(0.6s);
    for (const auto& card : HandAt(2).pokers()) {
      EXPECT_FALSE(card->card().Get("faceUp").Bool()) << "round " << round;
    }
  }
}

TEST_F(RemiCardArea, ATakeFromAPileThatShowsNoCardStillGivesTheHandItsCard) {
  Sync({k2S, k9H, kQC});
  ASSERT_EQ(poker->curDiscard(), nullptr);
  Draw(kOwnSeat, Pile::Discard, k7S, Codes{k2S, k7S, k9H, kQC});
  // Seat 1 takes from the empty pile as well, before the player's card has landed; place 3 still
  // grows from seven backs to eight.
  Draw(1, Pile::Discard, 0);
  Advance(0.6s);
  EXPECT_EQ(CodesAt(0), (Codes{k2S, k7S, k9H, kQC}));
  EXPECT_EQ(OwnCard(k7S).card().LocalPosition(), Own().GetTransByIndex(4, 1).point);
  EXPECT_TRUE(OwnCard(k7S).card().Get("faceUp").Bool());
  EXPECT_EQ(CodesAt(3), Hidden(8));
  EXPECT_EQ(CardsOut(), CardsHeld());
}

TEST_F(RemiCardArea, AHandThatDoesNotMatchTheServerIsLaidAgainFromItsList) {
  Sync({k2S, k9H, kQC});
  // A discard of a card that the hand does not hold flies nothing and shows on the pile.
  Throw(kOwnSeat, kAD, Codes{k9H, kQC});
  Advance(0.6s);
  EXPECT_EQ(CodesAt(0), (Codes{k9H, kQC}));
  ASSERT_NE(poker->curDiscard(), nullptr);
  EXPECT_EQ(poker->curDiscard()->number(), kAD);
  EXPECT_TRUE(poker->curDiscard()->card().Get("faceUp").Bool());
  // The hand is put right, yet the mismatch is also reported, once.
  ASSERT_EQ(errors().size(), 1u);

  // A new order with two codes the hand never had.
  Draw(kOwnSeat, Pile::Draw, k7S, Codes{k4C, k7S, kQC});
  Advance(0.6s);
  // The draw explains the seven but not the four, nor why the nine is gone. The server's list
  // wins, and the second report brings the count to two.
  EXPECT_EQ(CodesAt(0), (Codes{k4C, k7S, kQC}));
  for (int slot = 0; slot < 3; ++slot) {
    EXPECT_EQ(Own().pokers()[slot]->card().LocalPosition(), Own().GetTransByIndex(3, slot).point);
  }
  EXPECT_EQ(errors().size(), 2u);
  EXPECT_EQ(CardsOut(), CardsHeld());
}

TEST_F(RemiCardArea, ADrawDuringTheShuffleWaitsForTheDeal) {
  Sync({}, 0);
  // The next game starts: the seats take their dealt hands, which show once the shuffle is over.
  poker->Release();
  bool shuffled = false;
  // The end of the shuffle starts the deal, so hands, turn and draw given before then have to be
  // kept until this callback runs.
  poker->PlayShuffleAnim([&] {
    shuffled = true;
    poker->DealHandCards();
  });
  for (const SeatRecord& record : {Me({k2S, k9H, kQC}), Seat(0, Hidden(3))}) {
    seats->GetPlayerSeat(record.seatId)->SetPlayerInfo(record);
  }
  // The turn opens the draw pile and the draw closes it. Both come before the deal, and the last
  // check of this test shows that the pile is not left open after it.
  poker->RoundToGettingCard(kOwnSeat);
  Draw(kOwnSeat, Pile::Draw, kAD, Codes{kAD, k2S, k9H, kQC});
  Advance(0.2s);
  EXPECT_TRUE(IsShown("PokerShuffle"));
  EXPECT_TRUE(Own().pokers().empty());
  ASSERT_TRUE(AdvanceUntil([&] { return shuffled; }, 3s));
  // Time for the dealt hand to be laid and for the waiting draw to join it: three cards from the
  // seat's record, then the ace in front as the draw's list puts it.
  Advance(1.6s);
  EXPECT_FALSE(IsShown("PokerShuffle"));
  EXPECT_EQ(CodesAt(0), (Codes{kAD, k2S, k9H, kQC}));
  EXPECT_EQ(CodesAt(2), Hidden(3));
  EXPECT_EQ(CardsOut(), CardsHeld());
  EXPECT_TRUE(errors().empty());
  EXPECT_FALSE(pokerLayer.Child("PokerHeap").IsEnabled()) << "the draw came after the turn";
}

TEST_F(RemiCardArea, AWinnerOpensFirstAndOnlyMeldsRise) {
  Sync({k2S, k9H, kQC}, 3);
  // Marks above 0 are melds: the winner's first two cards and the player's last two rise, and seat
  // 1 has none. Seat 3 is left out of the list on purpose.
  remi::OpenHands over{.overType = remi::OverType::Win,
                       .winSeat = 0,
                       .hands = {{0, Hand({k4C, k7S, kAD}, {1, 1, 0})},
                                 {kOwnSeat, Hand({k2S, k9H, kQC}, {0, 2, 2})},
                                 {1, Hand({k10D, kJH, Card(1, 3)})}}};
  // `shows` owns the running task, and TearDown clears it before the card area is closed.
  shows.Run(poker->OpenHandCard(over));
  Advance(0.7s);
  EXPECT_EQ(opened, (std::vector{2})) << "the score shows once the last card has landed";
  EXPECT_TRUE(winEffects.empty()) << "the row is still opening";
  Advance(0.6s);
  EXPECT_EQ(winEffects, (std::vector{2})) << "at the winner's place once its row has opened";
  EXPECT_EQ(opened, (std::vector{2}));
  EXPECT_FALSE(HandAt(3).pokers().front()->card().Get("faceUp").Bool()) << "the others wait";
  // This brings the time to 2.6 s after the start, just past the closing of the effect; the next
  // check falls at 2.9 s, just before the others begin at 3 s.
  Advance(1.3s);
  EXPECT_EQ(winEffectsClosed, 1) << "2.5 s after the winner began";
  Advance(0.3s);
  EXPECT_FALSE(HandAt(3).pokers().front()->card().Get("faceUp").Bool())
      << "the others begin 0.5 s after the effect has closed";
  Advance(2.4s);
  EXPECT_EQ(opened, (std::vector{2, 0, 3}));

  // The open rows, and the melds standing 25 above them with nothing else moved.
  remi::PokerHand& top = HandAt(2);
  for (int slot = 0; slot < 3; ++slot) {
    SCOPED_TRACE(slot);
    const Node card = top.pokers()[slot]->card();
    // RevealAt counts its slots from 1, unlike GetTransByIndex, hence slot + 1.
    const Vec2 row = top.pokerPos() + remi::RevealAt(remi::kTop, 3, slot + 1);
    EXPECT_EQ(card.LocalPosition().x, row.x);
    EXPECT_EQ(card.LocalPosition().y, row.y + (slot < 2 ? 25 : 0));
    EXPECT_TRUE(card.Get("faceUp").Bool());
  }
  const Node ownKing = Own().pokers()[0]->card();
  EXPECT_EQ(ownKing.LocalPosition().y, Own().pokerPos().y);
  EXPECT_EQ(Own().pokers()[2]->card().LocalPosition().y, Own().pokerPos().y + 25);
  EXPECT_EQ(CodesAt(1), Hidden(3)) << "a seat that the server does not open keeps its backs";
  Shot("remi-cards-open");
}

TEST_F(RemiCardArea, AFinishOpensEveryHandAtOnceAndMatchesTheCountOpened) {
  Sync({k2S, k9H, kQC}, 7);
  const Codes eight{k2S, k7S, k9H, kJH, kQC, k4C, kAD, k10D};
  // No seat won, so there is no effect to wait for. The player's three cards must grow to eight
  // and seat 0's seven backs shrink to two; seat 7 has no place on the screen and is passed over.
  remi::OpenHands over{.overType = remi::OverType::Finish,
                       .winSeat = -1,
                       .hands = {{kOwnSeat, Hand(eight)}, {0, Hand({k4C, k7S})}, {7, Hand({k2S})}}};
  shows.Run(poker->OpenHandCard(over));
  Advance(1.3s);
  EXPECT_TRUE(winEffects.empty());
  // Seat 7 reports no opening, and seats 1 and 3, which the list leaves out, do not either.
  EXPECT_EQ(opened, (std::vector{0, 2}));
  EXPECT_EQ(CodesAt(0), eight) << "an eight-card hand opens whole";
  EXPECT_EQ(CodesAt(2), (Codes{k4C, k7S})) << "spare backs go back to the pool";
  EXPECT_EQ(CardsOut(), CardsHeld());
  for (int slot = 0; slot < 8; ++slot) {
    EXPECT_EQ(Own().pokers()[slot]->card().LocalPosition(),
              Own().pokerPos() + remi::RevealAt(remi::kBottom, 8, slot + 1));
  }

  // Release also returns cards that the finished show added, so both counts end at 0.
  poker->Release();
  Frame();
  EXPECT_EQ(CardsOut(), 0);
  EXPECT_EQ(CardsHeld(), 0);
}

}  // namespace
}  // namespace meja
