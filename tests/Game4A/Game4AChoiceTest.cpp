// The player's choices at the card-compare table: the buttons that his turn offers, the cards that
// the server recommends, what a choice sends, and hosted play.
#include <algorithm>

#include "Common/Functions.h"
#include "Game4A/ChoiceRow.h"
#include "Game4A/Game4ASeats.h"
#include "Game4A/PokerHand.h"
#include "Game4A/ScriptedGame4A.h"

namespace meja {
namespace {

using game4a::ChoiceSlot;
using game4a::CLIENT_MSG4A_CANCLE_SYS_MANAGED;
using game4a::CLIENT_MSG4A_REQ_CHOICE;
using game4a::ReadChoiceRow;

// ReadChoiceRow keeps the sent order, drops values outside 1 to 4, drops repeats and stops after
// three. So {0, 5, 2, -1} leaves {2}, and {2, 2, 3} leaves {2, 3}.
TEST(Game4AChoiceRow, ShowsTheFirstThreeValidChoicesInTheServersOrder) {
  struct Case {
    std::vector<int> sent;
    std::vector<int> shown;
    // True as soon as one sent value is left out, whether invalid, repeated or a fourth; an empty
    // list loses nothing and stays false.
    bool trimmed;
  };
  const Case cases[] = {
      {{3, 2}, {3, 2}, false},    {{}, {}, false},
      {{4}, {4}, false},          {{1, 2, 3, 4}, {1, 2, 3}, true},
      {{0, 5, 2, -1}, {2}, true}, {{2, 2, 3}, {2, 3}, true},
  };
  for (const Case& c : cases) {
    const game4a::ChoiceRow row = ReadChoiceRow(c.sent);
    EXPECT_EQ(row.choices, c.shown) << ::testing::PrintToString(c.sent);
    EXPECT_EQ(row.trimmed, c.trimmed) << ::testing::PrintToString(c.sent);
  }
}

// The spacing depends on the count: two buttons stand 160 apart, three stand 150 apart, and both
// rows are symmetrical about x = 0. The height stays at -130.
TEST(Game4AChoiceRow, CentresTheRowUnderTheMiddle) {
  EXPECT_EQ(ChoiceSlot(1, 0), (Vec2{0, -130}));
  EXPECT_EQ(ChoiceSlot(2, 0), (Vec2{-80, -130}));
  EXPECT_EQ(ChoiceSlot(2, 1), (Vec2{80, -130}));
  EXPECT_EQ(ChoiceSlot(3, 0), (Vec2{-150, -130}));
  EXPECT_EQ(ChoiceSlot(3, 1), (Vec2{0, -130}));
  EXPECT_EQ(ChoiceSlot(3, 2), (Vec2{150, -130}));
}

class Game4AChoice : public ScriptedGame4A {
 protected:
  // The usual room seats the player at server seat 2: server seat s shows at place (s + 3) % 5.
  static std::string Place(int seatId, std::string_view part) {
    // The own seat 2 gives (2 + 3) % 5 = 0, and seat 1 gives 4. A different own seat would need
    // another offset.
    return "PlayerSeats/PlayerSeat_" + std::to_string((seatId + 3) % 5) + "/" + std::string(part);
  }

  game4a::PokerHand& OwnHand() {
    // Index 0 is a place on the screen, not a server seat; the player's own place is 0, and the
    // unchecked cast relies on his hand there being a PokerHand.
    return static_cast<game4a::PokerHand&>(game().seats().At(0).handPoker());
  }

  void JoinAndDeal() {
    Join();
    StartsGame();
    Advance(6s);
  }

  // Local coordinates, so that the result compares directly with the slots of the row. The clock's
  // checks use Position() instead, because they compare widgets under different parents.
  Vec2 At(std::string_view button) { return Widget(button).LocalPosition(); }

  game4a::UserChoiceReqMsg LastChoice() {
    return server.Last<game4a::UserChoiceReqMsg>(CLIENT_MSG4A_REQ_CHOICE);
  }

  // A sync in the middle of the player's turn, which recommends his two nines.
  static game4a::LoginRoomSuccessRepMsg RoomInHisTurn() {
    game4a::LoginRoomSuccessRepMsg room =
        Room({Other(0, 5), Other(1, 5), Me(kOwnSeat, ScriptedGame4A::OwnHand()), Other(3, 5)},
             game4a::TABLE_STATE_DEALCARDS);
    *room.mutable_opera_info() = Turn(kOwnSeat, {2, 3}, {Card(2, 9)});
    return room;
  }

  static const std::vector<int>& Nines() {
    // In ascending order, so a test sorts the raised or sent codes before it compares them with
    // this list.
    static const std::vector<int> nines = {Card(2, 9), Card(3, 9)};
    return nines;
  }
};

TEST_F(Game4AChoice, TheOwnTurnMovesItsButtonsOutToARowAndAnothersHidesThem) {
  JoinAndDeal();
  // The order sent is the order from left to right: 3 is BtnCard in slot 0 at -80, 2 is BtnDeal in
  // slot 1 at 80.
  TurnOf(Turn(kOwnSeat, {3, 2}));
  // Both set out from the middle.
  EXPECT_GT(At("BtnCard").x, -80);
  EXPECT_LT(At("BtnDeal").x, 80);
  EXPECT_EQ(At("BtnCard").y, -130);
  Advance(0.4s);
  EXPECT_EQ(At("BtnCard"), (Vec2{-80, -130}));
  EXPECT_EQ(At("BtnDeal"), (Vec2{80, -130}));
  EXPECT_FALSE(IsShown("BtnComp"));
  EXPECT_FALSE(IsShown("BtnCall"));
  EXPECT_EQ(Widget("AlarmClock").Position(), Widget(Place(kOwnSeat, "Alarm_pos")).Position());
  Shot("Game4A-choices");

  // The choices are valid, but the turn is seat 1's: the seat alone must keep the buttons hidden.
  TurnOf(Turn(1, {1, 2, 3}));
  Frame();
  for (const char* button : {"BtnComp", "BtnDeal", "BtnCard", "BtnCall"}) {
    EXPECT_FALSE(IsShown(button)) << button;
  }
  EXPECT_EQ(Widget("AlarmClock").Position(), Widget(Place(1, "Alarm_pos")).Position());
  Leave();
  ExpectNothingLeft();
}

TEST_F(Game4AChoice, ATurnWithTooManyChoicesShowsTheFirstThreeAndLogsIt) {
  JoinAndDeal();
  // 9 is no choice and drops out, 4, 1 and 2 fill the three slots, and 3 comes too late, which is
  // why BtnCard stays hidden.
  TurnOf(Turn(kOwnSeat, {4, 9, 1, 2, 3}));
  Advance(0.4s);
  EXPECT_EQ(At("BtnCall"), (Vec2{-150, -130}));
  EXPECT_EQ(At("BtnComp"), (Vec2{0, -130}));
  EXPECT_EQ(At("BtnDeal"), (Vec2{150, -130}));
  EXPECT_FALSE(IsShown("BtnCard"));
  // The log line holds the whole list as sent, including the values that the row left out.
  EXPECT_TRUE(std::ranges::any_of(errors(), [](const std::string& line) {
    return line.find("4 9 1 2 3") != std::string::npos;
  }));
  Shot("Game4A-choices-three");

  Tap("BtnComp");
  EXPECT_EQ(LastChoice().opera_info(), game4a::OPERA_TYPE_VS);
  EXPECT_EQ(LastChoice().poker_data_size(), 0);
  EXPECT_FALSE(IsShown("BtnCall")) << "a choice hides the row";
  Leave();
  ExpectNothingLeft();
}

TEST_F(Game4AChoice, AThrowSendsTheRaisedCardsAndNeedsOne) {
  JoinAndDeal();
  // This turn recommends no cards, so nothing is raised when the throw button is tapped, and the
  // tap must stop at a hint without a message to the server.
  TurnOf(Turn(kOwnSeat, {3, 2}));
  Advance(0.4s);
  Tap("BtnCard");
  EXPECT_TRUE(Sees(_txt("请选择要出的牌！")));
  EXPECT_EQ(server.Count(CLIENT_MSG4A_REQ_CHOICE), 0);
  EXPECT_TRUE(IsShown("BtnCard")) << "the turn goes on";
  EXPECT_TRUE(IsShown("BtnDeal"));
  Advance(2.5s);
  EXPECT_FALSE(Sees(_txt("请选择要出的牌！")));

  // The server recommends a nine: both nines rise, and both go.
  TurnOf(Turn(kOwnSeat, {3, 2}, {Card(3, 9)}));
  EXPECT_EQ(OwnHand().GetThrowValue().size(), 2u) << "a live turn raises them at once";
  Advance(0.4s);
  Tap("BtnCard");
  const game4a::UserChoiceReqMsg sent = LastChoice();
  EXPECT_EQ(sent.opera_info(), game4a::OPERA_TYPE_THROW);
  std::vector<int> codes(sent.poker_data().begin(), sent.poker_data().end());
  // Compared before the sort below, which would lose the order. The cards still count as raised
  // after the tap.
  EXPECT_EQ(codes, OwnHand().GetThrowValue()) << "in the hand's order";
  std::ranges::sort(codes);
  EXPECT_EQ(codes, Nines());
  EXPECT_FALSE(IsShown("BtnCard"));
  EXPECT_FALSE(IsShown("BtnDeal"));
  Leave();
  ExpectNothingLeft();
}

TEST_F(Game4AChoice, HostedPlayTakesTheTurnsUntilTheServerEndsIt) {
  JoinAndDeal();
  TurnOf(Turn(kOwnSeat, {3, 2}));
  // Status 1 starts hosted play and 2 ends it; 3 stands for a value that the table doesn't know.
  Managed(1);
  EXPECT_TRUE(IsShown("Hosting"));
  EXPECT_FALSE(IsShown("BtnCard")) << "hosted play takes the buttons away";

  TurnOf(Turn(kOwnSeat, {3, 2}, {Card(2, 9)}));
  Advance(0.4s);
  EXPECT_FALSE(IsShown("BtnCard"));
  EXPECT_TRUE(OwnHand().GetThrowValue().empty()) << "nor does it raise cards";
  EXPECT_EQ(Widget("AlarmClock").Position(), Widget(Place(kOwnSeat, "Alarm_pos")).Position());
  Shot("Game4A-hosting");

  Tap("BtnHostingCancel");
  EXPECT_EQ(server.Count(CLIENT_MSG4A_CANCLE_SYS_MANAGED), 1);
  EXPECT_TRUE(IsShown("Hosting")) << "until the server says so";
  Managed(3);
  EXPECT_TRUE(IsShown("Hosting")) << "an unknown status changes nothing";
  Managed(2);
  EXPECT_FALSE(IsShown("Hosting"));
  // The end of hosted play doesn't bring back the earlier turn's buttons; a new turn does.
  TurnOf(Turn(kOwnSeat, {3, 2}));
  EXPECT_TRUE(IsShown("BtnCard"));
  Leave();
  ExpectNothingLeft();
}

// After a reconnection during hosted play, the sync's turn comes while the flag is still on; the
// sync then ends it, and the buttons come with the next turn.
TEST_F(Game4AChoice, AReconnectionEndsHostedPlay) {
  JoinAndDeal();
  Managed(1);
  Hear(game4a::SERVER_MSG4A_LOGINROOM_SUCCESS, RoomInHisTurn());
  // Longer than the second that a sync's recommendation waits, so an empty selection means that it
  // was dropped, not that it is still pending.
  Advance(1.5s);
  EXPECT_FALSE(IsShown("Hosting"));
  EXPECT_FALSE(IsShown("BtnCard"));
  EXPECT_TRUE(OwnHand().GetThrowValue().empty());
  TurnOf(Turn(kOwnSeat, {3}));
  Advance(0.4s);
  EXPECT_EQ(At("BtnCard"), (Vec2{0, -130}));
  Leave();
  ExpectNothingLeft();
}

TEST_F(Game4AChoice, ASyncInHisTurnRaisesTheRecommendedCardsASecondLater) {
  Join(RoomInHisTurn());
  EXPECT_TRUE(IsShown("BtnCard")) << "the buttons at once";
  EXPECT_TRUE(IsShown("BtnDeal"));
  EXPECT_TRUE(OwnHand().GetThrowValue().empty());
  Advance(1.1s);
  std::vector<int> raised = OwnHand().GetThrowValue();
  std::ranges::sort(raised);
  EXPECT_EQ(raised, Nines());
  Leave();
  ExpectNothingLeft();
}

// The sync's recommendation used to outlive the table: after a close and a re-entry within the
// second, it raised cards in the new hand.
TEST_F(Game4AChoice, ASyncsRecommendationDiesWithTheTable) {
  Join(RoomInHisTurn());
  // Leaves while the recommendation is still waiting.
  Advance(0.3s);
  Leave();
  game4a::LoginRoomSuccessRepMsg again = RoomInHisTurn();
  // Without a turn in the second sync, a raised card could only come from the first one.
  again.clear_opera_info();
  Join(again);
  Advance(1.5s);
  EXPECT_TRUE(OwnHand().GetThrowValue().empty());

  // Nor does it outlast a deal that comes within the second.
  Hear(game4a::SERVER_MSG4A_LOGINROOM_SUCCESS, RoomInHisTurn());
  Advance(0.3s);
  Draws(1, 0, 30);
  // With the 0.3 seconds before the draw this passes the full second, so a surviving
  // recommendation would have shown by now.
  Advance(1.5s);
  EXPECT_TRUE(OwnHand().GetThrowValue().empty());
  Leave();
  ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
