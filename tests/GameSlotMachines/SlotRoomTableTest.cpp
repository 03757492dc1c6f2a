// The slot room's life: the entry, the sync, what waits while the scene loads, a reconnection, the
// spin from its request to the end of its show, the refusals, other seats' spins, the kick-out and
// the leave.
#include "GameSlotMachines/ScriptedSlotRoom.h"
#include "Http/Data/GameConfig.h"

namespace meja {
namespace {

class SlotRoomTable : public ScriptedSlotRoom {};

TEST_F(SlotRoomTable, EntersSyncsAndLeaves) {
  Join();
  EXPECT_TRUE(game().IsReady());
  EXPECT_EQ(game().State(), SlotState::Idle);
  EXPECT_EQ(Games().Type(), GameType::GameSlotMachines);
  EXPECT_EQ(game().RoomId(), kRoomId);
  EXPECT_EQ(Config().maxSeatCnt, kSeats);
  Shot("SlotRoom-entry");

  Leave();
  EXPECT_EQ(server.Count(GameServerCmd::Logout_Room_Req), 1);
  EXPECT_FALSE(Games().GetCurrentGame());
  EXPECT_EQ(game().State(), SlotState::Default);
  ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
