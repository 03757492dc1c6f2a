// The slot room's seats and menu on their own layers, at a table that stands for the room and is
// never entered. The test hands the seats the records that the room's handlers would.
#pragma once

#include <string>

#include "Common/PlayerCache.h"
#include "GameSlotMachines/MenuControl.h"
#include "GameSlotMachines/SlotSeats.h"
#include "Host/Scene/GameManager.h"
#include "Host/Scene/ViewManager.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Data/PlayerPublicInfo.h"
#include "Support/StandInTable.h"
#include "Support/TableTest.h"

namespace meja::slot {

class SlotRoomFixture : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    server.Silence(GameServerCmd::Logout_Room_Req);
    sheet = viewMgr().CreateBox("Backdrop", Layer::Table);
    seatLayer = viewMgr().CreatePrefab("SlotSeatsLayer", sheet);
    menuLayer = viewMgr().CreatePrefab("SlotMenuLayer", sheet);
    table = std::make_unique<StandInTable>();
    seats = &table->Add<SlotSeats>(seatLayer);
  }

  void TearDown() override {
    CloseMenu();
    seats->Close();
    Frame();
    table.reset();
    viewMgr().CloseView(sheet, true);
    EXPECT_EQ(gameMgr().TakenCount(), 0u) << "every VIP prompt back in its pool";
    TableTest::TearDown();
  }

  // A visit's menu; the help opens by itself unless the player has seen it.
  void OpenMenu(bool seenHelp = true) {
    if (seenHelp) Cache().SetValue(MenuControl::kHelpShownKey, "1");
    menu = &table->Add<MenuControl>(menuLayer);
    Advance(0.5s);
  }
  void CloseMenu() {
    if (menu) menu->Close();
    menu = nullptr;
    Frame();
  }

  static int UidAt(int seatId) { return 9200 + seatId; }

  static UserInfo Other(int seatId, int vipLv = 0) {
    constexpr const char* kNames[] = {"Dewi", "Budi", "Kanya", "Agus", "Nok"};
    UserInfo player;
    player.set_uid(UidAt(seatId));
    player.set_seat_id(seatId);
    player.set_user_info(
        PlayerPublicInfo{.name = kNames[(seatId % 5 + 5) % 5], .vipLv = vipLv}.ToString());
    player.set_user_money(1'000'000 + seatId * 100'000);
    return player;
  }
  static UserInfo Me(int seatId, int64_t money = 2'750'000) {
    UserInfo player;
    player.set_uid(static_cast<int>(Player().playerId));
    player.set_seat_id(seatId);
    player.set_user_info(Player().ToString());
    player.set_user_money(money);
    return player;
  }

  // As the table sync does it.
  void Sync(const std::vector<UserInfo>& players) {
    LoginRoomSuccessRepMsg login;
    for (const UserInfo& player : players) *login.add_user_info() = player;
    seats->ResetSeats();
    seats->SyncSeatPlayers(ReadPlayers(login.user_info()));
    Advance(0.5s);
  }

  // "PlayerSeat_0" is the player's own place.
  static std::string Place(int place, std::string_view part = {}) {
    std::string path = "PlayerSeat_" + std::to_string(place);
    return part.empty() ? path : path + "/" + std::string(part);
  }

  std::unique_ptr<StandInTable> table;
  Node sheet;
  Node seatLayer;
  Node menuLayer;
  SlotSeats* seats = nullptr;
  MenuControl* menu = nullptr;
};

}  // namespace meja::slot
