// The seats and the list of those without seats against the stand-in's banker hall, over the wire.
#include "Controller/GameCtrl.h"
#include "Http/Data/GamePlayer.h"
#include "Net/Proto/RoomServer99H.pb.h"
#include "Support/TableTest.h"
#include "standin/Tables/Hall.h"

namespace meja {
namespace {

class HallSeatsOnline : public TableTest {
 protected:
  standin::HallScript& script() { return server.State<standin::HallScript>(); }
};

TEST_F(HallSeatsOnline, ACrowdLongerThanTheListComesInPagesAndThePlayerTakesAFreeSeat) {
  // Seats 1, 2 and 4 are taken, which leaves 3 for the player and 5 to show that free seats
  // disappear.
  script().botSeats = std::vector<int>{1, 2, 4};
  // The 14 and the player himself make 15 rows, more than one page holds.
  script().crowd = 14;
  script().chatter = false;
  Enter(GameType::Game99H);
  Advance(1s);
  EXPECT_EQ(Games().GetAllNoNilSeat().size(), 3u);

  Tap("NoSeatUsers");
  Advance(1s);
  EXPECT_TRUE(IsShown("Player_6"));
  // Dragging towards the end of the list asks for the second page. The next drag reaches its last
  // row, and two requests in all are enough.
  Drag("PlayerList", {0, 1500});
  Advance(1s);
  Drag("PlayerList", {0, 1500});
  EXPECT_TRUE(IsShown("Player_15")) << "the second page is in, with the player";
  EXPECT_EQ(server.Count(game99h::CLIENT_MSG99H_GET_NOSEAT_LIST), 2);
  Back();
  Advance(0.5s);
  EXPECT_FALSE(IsShown("PlayerList"));

  Tap("PlayerSeat_3");
  // The seat is given by the server's answer, so the test waits for it, for up to five seconds.
  AdvanceUntil([] { return Games().GetMySeat()->player().seatId == 3; }, 5s);
  EXPECT_FALSE(IsShown("PlayerSeat_5")) << "the free seats go once the player sits";
  EXPECT_EQ(Games().GetMySeat()->player().playerId, Player().playerId);
}

}  // namespace
}  // namespace meja
