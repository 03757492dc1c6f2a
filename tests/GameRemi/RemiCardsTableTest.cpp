// The cards at the Remi table itself: the pushes reach the piles and hands through the controller,
// with the timing that a real table brings: a draw during the shuffle, a take right after a sync,
// a sync during the result, the pile taps on the wire, and every card back in its pool at the
// close.
#include "GameRemi/PokerControl.h"
#include "GameRemi/ScriptedRemi.h"
#include "Host/Scene/GameManager.h"

namespace meja {
namespace {

class RemiTableCards : public ScriptedRemi {
 protected:
  remi::PokerControl& cards() { return game().poker(); }
  std::vector<int> OwnCodes() {
    std::vector<int> codes;
    for (const auto& card : cards().GetHandPoker(0).pokers()) codes.push_back(card->number());
    return codes;
  }
  int CardsOut() const { return static_cast<int>(gameMgr().TakenCount("RemiPoker")); }
};

TEST_F(RemiTableCards, ADrawThatComesDuringTheShuffleWaitsForTheDeal) {
  Join(UsualRoom());
  StartsGame();
  TurnOf(Turn(kOwnSeat));
  std::vector<int> after = OwnHand();
  after.insert(after.begin() + 3, Card(4, 7));
  Draws(kOwnSeat, Card(4, 7), after);
  Advance(0.3s);
  EXPECT_TRUE(IsShown("PokerShuffle"));
  Shot("remi-cards-shuffle");
  EXPECT_TRUE(OwnCodes().empty());

  Advance(3s);
  EXPECT_FALSE(IsShown("PokerShuffle"));
  EXPECT_EQ(OwnCodes(), after);
  EXPECT_EQ(cards().GetHandPoker(2).pokers().size(), 7u);
  EXPECT_EQ(Label("PokerHeap/LbLast"), "23");
  EXPECT_TRUE(errors().empty());
  Shot("remi-cards-dealt");

  Leave();
  EXPECT_EQ(CardsOut(), 0);
  ExpectNothingLeft();
}

TEST_F(RemiTableCards, ThePilesAskForACardOnTheOwnTurnOnly) {
  Join(PlayingRoom(OwnHand(), 24, Card(2, 5)));
  TurnOf(Turn(0));
  Advance(0.5s);
  EXPECT_FALSE(TryTap(Widget("PokerHeap")));
  TurnOf(Turn(kOwnSeat));
  Tap("PokerDiscard");
  ASSERT_EQ(server.Count(remi::CLIENT_MSG_REMI_REQ_GET_CARD), 1);
  EXPECT_EQ(server.Last<remi::GetCardReq>(remi::CLIENT_MSG_REMI_REQ_GET_CARD).paidui_type(),
            remi::PAIDUI_TYPE_QI);

  // The card that the sync restored on the pile is the one that comes into the hand.
  remi::PokerCard* top = cards().curDiscard();
  ASSERT_NE(top, nullptr);
  std::vector<int> after = OwnHand();
  after.push_back(Card(2, 5));
  Draws(kOwnSeat, Card(2, 5), after, remi::PAIDUI_TYPE_QI);
  Advance(0.6s);
  EXPECT_EQ(OwnCodes(), after);
  EXPECT_EQ(cards().GetHandPoker(0).pokers().back().get(), top);
  EXPECT_FALSE(TryTap(Widget("PokerHeap"))) << "the draw ended the turn to draw";
  Shot("remi-cards-taken");
}

TEST_F(RemiTableCards, ASyncDuringTheResultLeavesNoCardBehind) {
  Join(PlayingRoom());
  Discards(0, Card(3, 6));
  Advance(0.2s);
  EndsGame(Result(remi::TYPE_WIN));
  Advance(2s);  // The winner's hand is open.
  Join(PlayingRoom(OwnHand(), 20, Card(1, 8)));
  Advance(5s);
  EXPECT_EQ(OwnCodes(), OwnHand());
  ASSERT_NE(cards().curDiscard(), nullptr);
  EXPECT_EQ(cards().curDiscard()->number(), Card(1, 8));
  EXPECT_EQ(CardsOut(), 7 + 3 * 7 + 1);

  Leave();
  EXPECT_EQ(CardsOut(), 0);
  ExpectNothingLeft();
}

TEST_F(RemiTableCards, AHandEndsWithTheHandsOpenAndTheMeldsRaised) {
  Join(PlayingRoom());
  EndsGame(Result(remi::TYPE_FINISH));
  Advance(2.5s);
  const remi::PokerHand& own = cards().GetHandPoker(0);
  ASSERT_EQ(own.pokers().size(), 7u);
  EXPECT_EQ(own.pokers().front()->card().LocalPosition().y, own.pokerPos().y + 25);
  EXPECT_EQ(own.pokers().back()->card().LocalPosition().y, own.pokerPos().y);
  Shot("remi-cards-finish");

  Advance(20s);  // The show time passes: the table is cleared for the next hand.
  EXPECT_EQ(CardsOut(), 0);
  Leave();
  ExpectNothingLeft();
}

TEST_F(RemiTableCards, AWatcherSeesTheBottomSeatsBacksAndTakesNoCard) {
  auto room = Room({Other(0, kHandSize), Other(1, kHandSize), Other(3, kHandSize)},
                   remi::TABLE_STATE_PLAYING);
  room.mutable_room_info()->set_table_poker(31);  // What is left of the pile after the deal.
  Join(room);
  const remi::PokerHand& bottom = cards().GetHandPoker(0);
  ASSERT_EQ(bottom.pokers().size(), 7u) << "seat 0 sits at the bottom for a watcher";
  for (const auto& card : bottom.pokers()) {
    EXPECT_FALSE(card->card().Get("faceUp").Bool());
    EXPECT_DOUBLE_EQ(card->card().Scale(), cards().GetHandPoker(0).pokers()[0]->card().Scale());
  }
  EXPECT_GT(bottom.pokers()[0]->card().Scale(), cards().GetHandPoker(1).pokers()[0]->card().Scale())
      << "the bottom row shows big backs, the fans small ones";
  TurnOf(Turn(0));
  TryTap(bottom.pokers()[3]->card());
  EXPECT_FALSE(TryTap(Widget("PokerHeap")));
  Advance(0.5s);
  EXPECT_EQ(bottom.GetThrowValue(), std::nullopt);
  EXPECT_EQ(server.Count(remi::CLIENT_MSG_REMI_REQ_GET_CARD), 0);
  Shot("remi-cards-watching");
}

}  // namespace
}  // namespace meja
