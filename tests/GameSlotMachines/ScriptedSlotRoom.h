// A slot room whose every push the test writes by hand: the room with its bet steps and
// jackpots, the player's own spins and their answers, and the other seats' jackpots.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "GameSlotMachines/GameSlotMachinesCtrl.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Data/PlayerPublicInfo.h"
#include "Net/Proto/RoomServerSlot.pb.h"
#include "Support/TableTest.h"

namespace meja {

class ScriptedSlotRoom : public TableTest {
 protected:
  static constexpr int kRoomId = 2201;
  static constexpr int kMiniMultiple = 50;
  static constexpr int kMegaMultiple = 200;
  static constexpr int kMonsterMultiple = 1000;

  void SetUp() override {
    TableTest::SetUp();
    server.Silence(slot::CLIENT_SLOT_REQ_SPIN);
    server.Silence(GameServerCmd::Login_Room_Req);
    server.Silence(GameServerCmd::Logout_Room_Req);
  }

  static int UidAt(int seatId) { return 9200 + seatId; }

  static slot::UserInfo Me(int seatId = 0) {
    slot::UserInfo me;
    me.set_uid(static_cast<int>(Player().playerId));
    me.set_seat_id(seatId);
    me.set_user_info(Player().ToString());
    me.set_user_money(Player().money);
    return me;
  }

  static slot::UserInfo Other(int seatId) {
    constexpr const char* kNames[] = {"Dewi", "Budi", "Kanya", "Agus", "Nok"};
    slot::UserInfo other;
    other.set_uid(UidAt(seatId));
    other.set_seat_id(seatId);
    other.set_user_info(PlayerPublicInfo{.name = kNames[seatId % 5], .sex = seatId % 2}.ToString());
    other.set_user_money(2'000'000 + seatId * 100'000);
    return other;
  }

  // The room with these bet steps, recommending `level`, with two others seated.
  static slot::LoginRoomSuccessRepMsg Room(const std::vector<int64_t>& bets = {1'000, 10'000,
                                                                               50'000},
                                           int level = 1, int64_t monsterPot = 5'000'000) {
    slot::LoginRoomSuccessRepMsg room;
    room.set_room_id(kRoomId);
    room.set_game_id(GameId(GameType::GameSlotMachines));
    room.set_max_seatcnt(5);
    room.set_prop_price(500);
    room.set_min_prop_money(10'000);
    room.set_monster_pot(monsterPot);
    room.set_bet_level(level);
    room.set_mini_mutiple(kMiniMultiple);
    room.set_mega_mutiple(kMegaMultiple);
    room.set_monster_muti(kMonsterMultiple);
    for (const int64_t bet : bets) room.add_bet_info(bet);
    *room.add_user_info() = Me();
    *room.add_user_info() = Other(1);
    *room.add_user_info() = Other(3);
    return room;
  }

  void Join(const slot::LoginRoomSuccessRepMsg& room = Room()) {
    EnterScripted(GameType::GameSlotMachines, slot::SERVER_SLOT_LOGINROOM_SUCCESS, room);
    Frame();
  }

  slot::GameSlotMachinesCtrl& room() { return Module<slot::GameSlotMachinesCtrl>(); }

  // The spin button, pressed and let go, with the time held between.
  void PressSpin() { Press(Widget("OperateLayer/Spin/BtnSpin").Position()); }
  void TapSpin(Duration held = 0.2s) {
    PressSpin();
    Advance(held);
    Release();
    Frame();
  }

  int SpinsSent() const { return server.Count(slot::CLIENT_SLOT_REQ_SPIN); }
  slot::UserSpinReqMsg LastSpin() const { return server.Last<slot::UserSpinReqMsg>(); }

  // An answer to the player's spin at `bet` without lines; the balance is the record's less the
  // bet, plus the win.
  static slot::SpinResultRspMsg Result(int64_t bet, std::optional<int64_t> totalWin = {},
                                       std::optional<int> freeSpins = {}) {
    slot::SpinResultRspMsg answer;
    slot::SlotInfo& info = *answer.mutable_slot_info();
    for (int cell = 0; cell < slot::kCells; ++cell)
      info.add_poker_data()->set_poker_type(cell % 9 + 1);
    info.set_bet_money(bet);
    if (totalWin) info.set_total_win(*totalWin);
    answer.set_user_money(Player().money - bet + totalWin.value_or(0));
    if (freeSpins) answer.set_freespin_count(*freeSpins);
    return answer;
  }

  void Answer(const slot::SpinResultRspMsg& answer) { Hear(slot::SERVER_SLOT_RSP_SPIN, answer); }

  // Until the room is idle again after a show.
  void AwaitIdle() {
    AdvanceUntil([this] { return room().State() == slot::GameSlotMachinesCtrl::SlotState::Idle; },
                 30s);
  }
};

}  // namespace meja
