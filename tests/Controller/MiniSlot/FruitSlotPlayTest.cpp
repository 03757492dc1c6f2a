// The fruit slot at a QiuQiu table of the stand-in: its rates come with the login, and its spins
// go through the player's ledger.
#include <algorithm>

#include "Controller/MiniSlot/SlotMachinesCtrl.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Support/TableTest.h"
#include "standin/FruitSlot.h"
#include "standin/Tables/TableScript.h"

namespace meja {
namespace {

class FruitSlotPlay : public TableTest {};

TEST_F(FruitSlotPlay, SpinsAtAStandInTableAndTheMoneyFollowsTheLedger) {
  server.State<standin::FruitSlotScript>().icons = {{1, 2, 3, 7, 7, 7, 4, 5, 6},
                                                    {1, 2, 3, 4, 5, 6, 7, 8, 1}};
  // No hands, so that only the slot moves the player's gold.
  server.State<standin::TableScript>().dealing = false;
  Enter(GameType::Game99);
  ASSERT_GT(Config().slotMinMoney, 0);
  const int64_t before = server.gold();
  const int64_t bet = 2 * Config().slotMinMoney;
  Tap("BtnBar/SlotMachinesBar");
  Advance(1s);
  Tap("SlotMachinesView/BtnAuto");
  Tap("SlotMachinesView/BtnSwitch");
  const auto& panel = Module<SlotMachinesCtrl>().panel();
  // The win, then the automatic spin that loses, then the player stops.
  ASSERT_TRUE(AdvanceUntil([this] { return server.Calls("Slot.fruitBegin") == 2; }, 15s));
  Tap("SlotMachinesView/BtnAuto");
  ASSERT_TRUE(AdvanceUntil([&] { return panel.state() == SlotMachinesStatus::Idle; }, 15s));
  EXPECT_EQ(server.gold(), before - 2 * bet + 10 * bet);
  EXPECT_EQ(Player().money, server.gold());
  const auto& entries = server.account().gold.entries();
  EXPECT_EQ(std::ranges::count_if(
                entries, [](const auto& entry) { return entry.reason == "fruit slot bet"; }),
            2);
  Advance(2s);
  EXPECT_EQ(server.Calls("Slot.fruitBegin"), 2);
  TapInMenu("BtnLeave");
  ExpectNothingLeft();
}

}  // namespace
}  // namespace meja
