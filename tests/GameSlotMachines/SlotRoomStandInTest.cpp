// The slot room against the stand-in: entered from game entry, a spin that starts a run of
// free spins, the run to its end, and the leave, with the ledger's gold at every step.
#include "Common/PlayerCache.h"
#include "GameSlotMachines/OperateControl.h"
#include "GameSlotMachines/ScriptedSlotRoom.h"
#include "Http/Data/GoodsCatalog.h"
#include "Net/Proto/ProxyServer.pb.h"
#include "standin/Tables/SlotRoom.h"

namespace meja {
namespace {

using SlotState = slot::GameSlotMachinesCtrl::SlotState;

class SlotRoomStandIn : public TableTest {
 protected:
  slot::GameSlotMachinesCtrl& game() { return Module<slot::GameSlotMachinesCtrl>(); }
  standin::SlotScript& script() { return server.State<standin::SlotScript>(); }

  // One spin from the request to the end of its show.
  void SpinAndWatch(int64_t stake, slot::SpinType type) {
    ASSERT_EQ(game().State(), SlotState::Idle);
    game().ReqSpinSlot(stake, type);
    ASSERT_TRUE(AdvanceUntil([this] { return game().State() == SlotState::Running; }, 10s));
    ASSERT_TRUE(AdvanceUntil([this] { return game().State() == SlotState::Idle; }, 40s));
  }
};

TEST_F(SlotRoomStandIn, PlaysARunOfFreeSpinsFromTheEntryToTheLeave) {
  script().botsSpin = false;
  script().botsComeAndGo = false;
  script().chatter = false;
  // Three gold coins in the first column start the run.
  script().cells.push_back({11, 11, 11, 1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3});
  Cache().SetValue("IsShowedSlotHelp", "1");
  // The store's goods list lives for the whole run; the own seat reads its bonus.
  Goods();
  Enter(GameType::GameSlotMachines);
  ASSERT_TRUE(game().IsReady());
  const auto login = server.Last<LoginRoomReqMsg>();
  EXPECT_EQ(login.game_id(), GameId(GameType::GameSlotMachines));
  EXPECT_EQ(login.auto_sit(), 1);
  EXPECT_EQ(game().State(), SlotState::Idle);

  const int64_t bet = game().operate().GetBetValue();
  ASSERT_GT(bet, 0);
  SpinAndWatch(bet, slot::SpinType::Bet);
  EXPECT_TRUE(game().operate().IsFreeSpin());
  EXPECT_EQ(Player().money, server.gold());
  for (int spin = 0; spin < standin::kSlotFreeSpins && game().operate().IsFreeSpin(); ++spin) {
    SCOPED_TRACE(spin);
    SpinAndWatch(0, slot::SpinType::Free);
    EXPECT_EQ(Player().money, server.gold());
  }
  EXPECT_FALSE(game().operate().IsFreeSpin()) << "the explicit 0 ends the run";
  EXPECT_EQ(server.Count(slot::CLIENT_SLOT_REQ_SPIN), 1 + standin::kSlotFreeSpins);

  game().OnLeaveClick();
  ExpectLeftWithTheGold();
}

}  // namespace
}  // namespace meja
