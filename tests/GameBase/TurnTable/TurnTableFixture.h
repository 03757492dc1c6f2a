// The turn-table kit's seats and room control on the domino table's layers, at a table that stands
// for one and is never entered. The test hands them the records that the table's handlers would.
#pragma once

#include "GameBase/TableCtrl.h"
#include "GameBase/TurnTable/SeatControl.h"
#include "GameBase/TurnTable/TurnRoomControl.h"
#include "GameGaple/GaplePlayers.h"
#include "Host/Scene/ViewManager.h"
#include "Http/Data/GamePlayer.h"
#include "Support/HeardSounds.h"
#include "Support/TableTest.h"

namespace meja {

class TurnTableFixture : public TableTest {
 protected:
  struct StandInTable : TableCtrl {
    StandInTable() : TableCtrl({.loginSuccess = GameServerCmd::Login_Room_Res}) {}
    std::string_view Scene() const override { return {}; }
    void AddEvent() override {}
    void CreateControls(Node) override {}
  };

  void SetUp() override {
    TableTest::SetUp();
    heard = HeardSounds::Listen();
    sheet = viewMgr().CreateBox("Backdrop", Layer::Table);
    // As at the table, the room layer lies over the seats.
    seatLayer = viewMgr().CreatePrefab("GapleSeatsLayer", sheet);
    roomLayer = viewMgr().CreatePrefab("TurnRoomLayer", sheet);
    table = std::make_unique<StandInTable>();
    room = std::make_unique<TurnRoomControl>(*table, roomLayer, TurnRoomRules{},
                                             [this] { return seats.get(); });
    seats = std::make_unique<SeatControl>(*table, seatLayer, TurnSeatRules{});
  }

  void TearDown() override {
    room->Close();
    seats->Close();
    Frame();
    room.reset();
    seats.reset();
    table.reset();
    viewMgr().CloseView(sheet, true);
    TableTest::TearDown();
  }

  static int64_t UidAt(int seatId) { return 9100 + seatId; }

  static gaple::PlayerInfo Other(int seatId, int vipLv = 0,
                                 int status = gaple::USER_STATE_WAITOTHER) {
    constexpr const char* kNames[] = {"Dewi", "Budi", "Kanya", "Agus"};
    gaple::PlayerInfo player;
    player.set_uid(UidAt(seatId));
    player.set_seat_id(seatId);
    gaple::UserBaseInfo& base = *player.mutable_base_info();
    base.set_user_status(status);
    base.set_user_info(
        PlayerPublicInfo{.name = kNames[seatId % 4], .sex = seatId % 2, .vipLv = vipLv}.ToString());
    player.mutable_money_info()->set_user_money(1'000'000 * (seatId + 1));
    return player;
  }

  static gaple::PlayerInfo Me(int seatId, int status = gaple::USER_STATE_WAITOTHER) {
    gaple::PlayerInfo player = Other(seatId, 0, status);
    player.set_uid(Player().playerId);
    player.mutable_base_info()->set_user_info(Player().ToString());
    player.mutable_money_info()->set_user_money(2'750'000);
    return player;
  }

  static std::vector<SeatRecord> Records(const std::vector<gaple::PlayerInfo>& players) {
    std::vector<SeatRecord> records;
    for (const gaple::PlayerInfo& player : players) records.push_back(gaple::ReadPlayer(player));
    return records;
  }

  // As the table sync does it.
  void Sync(const std::vector<gaple::PlayerInfo>& players) {
    seats->ResetSeats();
    seats->Reset();
    seats->SyncSeatPlayers(Records(players));
    Advance(0.5s);
  }

  // "PlayerSeat_0" is the player's own place.
  static std::string Place(int place, std::string_view part = {}) {
    std::string path = "PlayerSeat_" + std::to_string(place);
    return part.empty() ? path : path + "/" + std::string(part);
  }

  std::shared_ptr<HeardSounds> heard;
  std::unique_ptr<StandInTable> table;
  Node sheet;
  Node roomLayer;
  Node seatLayer;
  std::unique_ptr<TurnRoomControl> room;
  std::unique_ptr<SeatControl> seats;
};

}  // namespace meja
