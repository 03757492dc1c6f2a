// The seats of a banker hall on their own layer, at a table that stands for the hall and is never
// entered. The test hands them the records that a hall's handlers would.
#pragma once

#include "Common/Functions.h"
#include "GameBase/Hall/HallSeatRequests.h"
#include "GameBase/Hall/HallSeats.h"
#include "GameBase/TableCtrl.h"
#include "Host/Scene/ViewManager.h"
#include "Http/Data/GamePlayer.h"
#include "Net/Proto/RoomServer99H.pb.h"
#include "Support/StandInTable.h"
#include "Support/TableSheet.h"
#include "Support/TableTest.h"

namespace meja {

// Sync comes first in a test, as it fills the seats from a login record, and SitsDown and StandsUp
// then change single seats. No message passes through a hall's handlers here: the helpers call
// HallSeats directly with records converted the way it expects.
class HallSeatsFixture : public TableTest {
 protected:
  static constexpr HallSeatRules kRules{
      .ownMoneyScene = PaymentScene::Fastpay_99HPlus,
      .sendSit = SendHallSit<game99h::SitDownReqMsg, game99h::CLIENT_MSG99H_REQUEST_SIT>,
      .askNoSeatPage =
          AskNoSeatPage<game99h::NoSeatUserListReqMsg, game99h::CLIENT_MSG99H_GET_NOSEAT_LIST>};

  void SetUp() override {
    TableTest::SetUp();
    // The tests still read these requests from the server, but the seats change only when a test
    // hands over the answer itself.
    server.Silence(game99h::CLIENT_MSG99H_REQUEST_SIT);
    server.Silence(game99h::CLIENT_MSG99H_GET_NOSEAT_LIST);
    sheet = TableSheet();
    layer = viewMgr().CreatePrefab("HallSeatsLayer", sheet);
    hall = std::make_unique<StandInTable>(game99h::SERVER_MSG99H_LOGINROOM_SUCCESS);
    seats = std::make_unique<HallSeats>(*hall, layer, kRules);
    // The hooks only note what the seats ask of the hall, so a test can check the chip lock, the
    // dealer's figure and the number of rechecks without those controls.
    seats->hooks() = {.lockChips = [this](bool locked) { isLocked = locked; },
                      .recheckChips = [this] { ++rechecks; },
                      .showDealer = [this](bool shown) { isDealerShown = shown; }};
  }

  void TearDown() override {
    // The seats are closed and destroyed before the table they were built on, and the sheet that
    // carries their layer goes last.
    seats->Close();
    Frame();
    seats.reset();
    hall.reset();
    viewMgr().CloseView(sheet, true);
    TableTest::TearDown();
  }

  // The id follows from the seat, so seat 5 holds player 7005. A record moved to another seat with
  // set_seat_id keeps its first id, which shows who moved.
  static int64_t UidAt(int seatId) { return 7000 + seatId; }

  static game99h::UserInfo Other(int seatId, int vipLv = 0) {
    constexpr const char* kNames[] = {"Dewi", "Budi", "Kanya", "Agus", "Nok", "Chai", "Putri"};
    game99h::UserInfo user;
    user.set_uid(UidAt(seatId));
    user.set_seat_id(seatId);
    user.set_user_info(
        PlayerPublicInfo{.name = kNames[seatId % 7], .sex = seatId % 2, .vipLv = vipLv}.ToString());
    // The sums differ by seat, 1'000'000 at seat 0 and 4'000'000 at seat 3, so a figure on the
    // wrong seat is noticed.
    user.set_user_money(1'000'000 * (seatId + 1));
    user.mutable_exp_info()->set_add_exp(0);
    user.mutable_exp_info()->set_all_exp(500);
    return user;
  }

  static game99h::UserInfo Me(int seatId) {
    // The seat and the experience stay as Other sets them. The id, the info and the money are
    // replaced by those of the player record.
    game99h::UserInfo user = Other(seatId);
    user.set_uid(Player().playerId);
    user.set_user_info(Player().ToString());
    user.set_user_money(Player().money);
    return user;
  }

  static game99h::UserInfo Dealer() {
    game99h::UserInfo dealer;
    // The house dealer is known by this id alone and comes with no info and no money.
    dealer.set_uid(kHouseDealer);
    dealer.set_seat_id(0);
    return dealer;
  }

  // A room with these players, and 40 without seats.
  void Sync(const std::vector<game99h::UserInfo>& players, int bankerIndex = 0, int maxBanks = 0) {
    game99h::LoginRoomSuccessRepMsg login;
    for (const auto& player : players) *login.add_user_info() = player;
    // This is the sum that the panel shows while the player has no seat. It differs from the money
    // in the records, so a test can tell which one was used.
    login.set_own_money(3'250'000);
    login.set_banker_index(bankerIndex);
    login.set_max_banks(maxBanks);
    login.set_nosetat_cnt(40);
    // The login record goes through the conversion from the server's message, so faulty seats and
    // info are handled in these tests as well.
    seats->SetSeatPlayers(HallSeatSync::From(login));
    Advance(0.5s);
  }

  void SitsDown(const game99h::UserInfo& player, bool isNewBanker = false) {
    seats->SetPlayerSitDown(ReadHallSeat(player), isNewBanker);
    Advance(0.5s);
  }

  void StandsUp(int64_t uid, int seatId) {
    seats->SetPlayerStandUp(uid, seatId);
    Advance(0.5s);
  }

  std::string Seat(int seatId, std::string_view part = {}) const {
    // Seat(7, "LbChips") gives "PlayerSeat_7/LbChips", and without a part the path is the seat
    // itself.
    std::string path = "PlayerSeat_" + std::to_string(seatId);
    return part.empty() ? path : path + "/" + std::string(part);
  }

  std::unique_ptr<StandInTable> hall;
  Node sheet;
  Node layer;
  std::unique_ptr<HallSeats> seats;
  bool isLocked = false;
  bool isDealerShown = false;
  // The count runs on from the first Sync, so a test sets it to 0 before the step it wants to
  // measure.
  int rechecks = 0;
};

}  // namespace meja
