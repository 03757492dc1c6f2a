// The dice games' seats and the hall's list of players without a seat against the stand-in's rooms,
// over the wire.
#include "Controller/GameCtrl.h"
#include "Http/Data/GamePlayer.h"
#include "Support/TableTest.h"
#include "standin/Tables/DiceRoom.h"

namespace meja {
namespace {

class DiceSeatsOnline : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    script().chatter = false;
    script().botsMove = false;
  }

  standin::DiceScript& script() { return server.State<standin::DiceScript>(); }
};

// The stand-in seats the player at the first free seat, 3, which shows at the bottom.
TEST_F(DiceSeatsOnline, TheTableSeatsThePlayerAndTurnsHimToTheBottom) {
  script().botSeats = std::vector<int>{0, 1, 2, 5};
  Enter(GameType::BigSmall);
  Advance(1s);
  ASSERT_NE(Games().GetMySeat(), nullptr);
  EXPECT_EQ(Games().GetMySeat()->player().seatId, 3);
  EXPECT_EQ(Label("PlayerSeat_0/PlayerName"), Player().name);
  EXPECT_EQ(Games().GetAllNoNilSeat().size(), 5u);
  EXPECT_TRUE(IsShown("PlayerSeat_4")) << "seat 0";
  EXPECT_TRUE(IsShown("PlayerSeat_2")) << "seat 5";
  EXPECT_FALSE(IsShown("PlayerSeat_1")) << "seat 4 is free";
  Games().GetCurrentGame()->OnLeaveClick();
  AdvanceUntil([] { return !Games().GetCurrentGame(); });
  ExpectNothingLeft();
}

TEST_F(DiceSeatsOnline, TheHallsCrowdComesInPagesAndThePlayerTakesAFreeSeat) {
  script().botSeats = std::vector<int>{0, 4};
  script().crowd = 14;
  Enter(GameType::ExtendH);
  Advance(1s);
  EXPECT_EQ(Games().GetAllNoNilSeat().size(), 2u);
  EXPECT_EQ(Games().GetMySeat()->player().seatId, -1);

  Tap("NoSeatUsers");
  Advance(1s);
  EXPECT_TRUE(IsShown("Player_6"));
  EXPECT_EQ(server.Count(GameServerCmd::NoSeat_UserList_Req), 1);
  // To the end of the first page, and once it has come, of the second.
  for (int drag = 0; drag < 2; ++drag, Advance(1s)) Drag("PlayerList", {0, 1500});
  EXPECT_TRUE(IsShown("Player_15")) << "the player among them";
  EXPECT_EQ(server.Count(GameServerCmd::NoSeat_UserList_Req), 2);
  Back();
  Advance(0.5s);

  Tap("PlayerSeat_3");
  AdvanceUntil([] { return Games().GetMySeat()->player().seatId == 3; }, 5s);
  EXPECT_FALSE(IsShown("PlayerSeat_5")) << "the free seats go once the player sits";
  EXPECT_EQ(Label("PlayerSeat_6/PlayerName"), Player().name);
  Games().GetCurrentGame()->OnLeaveClick();
  AdvanceUntil([] { return !Games().GetCurrentGame(); });
  EXPECT_EQ(Player().money, server.gold());
  ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
