// A player who watches a Remi room of the stand-in takes its free seat: the stand-in answers the
// request and follows it with the table, which seats him at the bottom.
#include "GameBase/TurnTable/SeatControl.h"
#include "GameRemi/GameRemiCtrl.h"
#include "Http/Data/GamePlayer.h"
#include "Support/TableTest.h"
#include "standin/Tables/RemiRoom.h"

namespace meja {
namespace {

class RemiSeatDown : public TableTest {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    EnterLobby();
    script().chatter = false;
    script().thinkSeconds = 1;
    script().playerSeat = 1;
    script().seatsWhoEnters = false;
  }

  standin::RemiScript& script() { return server.State<standin::RemiScript>(); }
  standin::RemiRoom* standIn() { return standin::RemiRoom::Of(server, server.account()); }
  SeatControl& seats() { return Module<remi::GameRemiCtrl>().seats(); }
};

TEST_F(RemiSeatDown, AWatcherTakesTheFreeSeatAndTheNextSyncSeatsHim) {
  Enter(GameType::GameRemi, 0, 1);
  ASSERT_NE(standIn(), nullptr);
  EXPECT_EQ(seats().GetSelfSeat(), nullptr);
  EXPECT_EQ(Label("WaitGame/Label"), _txt("您当前处于旁观状态..."));
  ASSERT_TRUE(IsShown("PlayerSeat_1/SpaceSeat")) << "a watcher sees the server's seats";

  Tap("PlayerSeat_1/SpaceSeat");
  ASSERT_TRUE(AdvanceUntil([this] { return seats().GetSelfSeat() != nullptr; }));
  EXPECT_EQ(standIn()->SeatOf(server.account()), 1);
  EXPECT_EQ(Label("PlayerSeat_0/PlayerName"), Player().name);
  EXPECT_EQ(seats().GetServerSeatId(0), 1);
  EXPECT_FALSE(IsShown("RoomLayer/BtnTable"));
  TapInMenu("BtnLeave");
  ExpectLeftWithTheGold();
}

}  // namespace
}  // namespace meja
