// The fruit slot at the Gaple tables, whose menus offer it as QiuQiu's does.
#include "Controller/MiniSlot/SlotMachinesCtrl.h"
#include "GameGaple/ScriptedGaple.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"

namespace meja {
namespace {

// Joins a scripted Gaple room for each case, with the slot's least stake set in the room's
// configuration before the login. The bar must show exactly where that stake is above zero. Where
// it shows, one spin is started, and its bet and the player's money are checked before the table
// closes.
class FruitSlotAtGaple : public ScriptedGaple {};

TEST_F(FruitSlotAtGaple, BothGapleTablesOfferItWhereTheRoomHasALeastStake) {
  const struct {
    GameType game;
    int64_t slotMin;
  } cases[] = {
      {GameType::GameGaple, 1'000}, {GameType::GameGapleNew, 1'000}, {GameType::GameGaple, 0}};
  for (const auto& [game, slotMin] : cases) {
    gaple::LoginRoomSuccessRepMsg room = UsualRoom(game);
    room.mutable_room_config()->set_slot_min(slotMin);
    Join(room);
    Advance(1s);
    const auto name = testing::Message() << GameId(game) << " with " << slotMin;
    ASSERT_EQ(IsShown("BtnBar/SlotMachinesBar"), slotMin > 0) << name;
    if (slotMin > 0) {
      Tap("BtnBar/SlotMachinesBar");
      Advance(1s);
      Tap("SlotMachinesView/BtnSwitch");
      const auto& panel = Module<SlotMachinesCtrl>().panel();
      ASSERT_TRUE(AdvanceUntil([&] { return panel.state() == SlotMachinesStatus::Running; }, 2s))
          << name;
      // The panel starts on the second rate, 2, so a least stake of 1,000 sends a bet of 2,000.
      EXPECT_EQ(server.LastParams("Slot.fruitBegin")["bet"].Int64(), 2 * slotMin) << name;
      EXPECT_EQ(Player().money, server.gold()) << name;
      Shot("fruit-gaple");
    }
    Games().Close();
    ExpectNothingLeft();
  }
}

}  // namespace
}  // namespace meja
