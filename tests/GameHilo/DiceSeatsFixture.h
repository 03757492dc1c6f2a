// The seats of the sic-bo table on their own layer, at a table that stands for it and is never
// entered. The test hands them the records that the table's handlers would.
#pragma once

#include "GameBase/TableCtrl.h"
#include "GameHilo/DiceSeats.h"
#include "Host/Scene/ViewManager.h"
#include "Http/Data/GamePlayer.h"
#include "Net/Proto/RoomServer.pb.h"
#include "Support/StandInTable.h"
#include "Support/TableSheet.h"
#include "Support/TableTest.h"

namespace meja::dice {

class DiceSeatsFixture : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    sheet = TableSheet();
    layer = viewMgr().CreatePrefab("DiceSeatsLayer", sheet);
    table = std::make_unique<StandInTable>();
    // The seats are built on the table and the layer, so both must exist by now.
    seats = std::make_unique<DiceSeats>(*table, layer, PaymentScene::Fastpay_HiloPlus);
    seats->hooks().recheckChips = [this] { ++rechecks; };
  }

  void TearDown() override {
    // The seats close and get a frame while their layer and table still exist. They are then
    // destroyed before the table they were given by reference, and the sheet that carries the
    // layer closes last.
    seats->Close();
    Frame();
    seats.reset();
    table.reset();
    viewMgr().CloseView(sheet, true);
    TableTest::TearDown();
  }

  static int64_t UidAt(int seatId) { return 8000 + seatId; }

  // Gold follows from the seat: seat 6 is Putri with 7,000,000. The remainder keeps the name
  // lookup inside the array only for ids from 0 up, so a test that wants -1 builds a valid seat
  // first and changes the id afterwards.
  static UserInfo Other(int seatId, int vipLv = 0) {
    constexpr const char* kNames[] = {"Dewi", "Budi", "Kanya", "Agus", "Nok", "Chai", "Putri"};
    UserInfo user;
    user.set_uid(UidAt(seatId));
    user.set_seat_id(seatId);
    user.set_user_info(
        PlayerPublicInfo{.name = kNames[seatId % 7], .sex = seatId % 2, .vipLv = vipLv}.ToString());
    user.set_user_money(1'000'000 * (seatId + 1));
    user.mutable_exp_info()->set_all_exp(500);
    return user;
  }

  // Keeps the seat id and the 500 experience of Other, but takes uid and public info from the
  // Player() record, which is how the seats can recognise him.
  static UserInfo Me(int seatId) {
    UserInfo user = Other(seatId);
    user.set_uid(Player().playerId);
    user.set_user_info(Player().ToString());
    user.set_user_money(2'750'000);
    return user;
  }

  void Sync(const std::vector<UserInfo>& players) {
    std::vector<SeatRecord> records;
    for (const UserInfo& player : players) records.push_back(ReadHallSeat(player));
    seats->SetSeatPlayers(records);
    Advance(0.5s);
  }

  // The screen place, "PlayerSeat_0" the player's own.
  static std::string Place(int place, std::string_view part = {}) {
    std::string path = "PlayerSeat_" + std::to_string(place);
    return part.empty() ? path : path + "/" + std::string(part);
  }

  std::unique_ptr<StandInTable> table;
  Node sheet;
  Node layer;
  std::unique_ptr<DiceSeats> seats;
  // Counts calls of the recheckChips hook; tests compare it with an earlier reading.
  int rechecks = 0;
};

}  // namespace meja::dice
