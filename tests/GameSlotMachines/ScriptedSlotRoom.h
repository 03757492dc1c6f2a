// A slot room whose every push the test writes by hand: the room, its seats, and each spin's
// answer.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/PlayerCache.h"
#include "Controller/GameCtrl.h"
#include "GameSlotMachines/GameSlotMachinesCtrl.h"
#include "GameSlotMachines/MenuControl.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Data/GoodsCatalog.h"
#include "Http/Data/PlayerPublicInfo.h"
#include "Net/Proto/RoomServerSlot.pb.h"
#include "Support/TableTest.h"

namespace meja {

class ScriptedSlotRoom : public TableTest {
 protected:
  using SlotState = slot::GameSlotMachinesCtrl::SlotState;

  static constexpr int kRoomId = 2201;
  static constexpr int kOwnSeat = 3;  // Where the usual room seats the player.
  static constexpr int kSeats = 5;
  static constexpr int64_t kMonsterPot = 88'000'000;
  // The usual room's bet steps, and the step that it recommends (from 1).
  static std::vector<int64_t> Bets() { return {1'000, 5'000, 10'000, 50'000, 100'000}; }
  static constexpr int kBetLevel = 2;

  void SetUp() override {
    TableTest::SetUp();
    for (const int command : {static_cast<int>(slot::CLIENT_SLOT_REQ_SPIN),
                              static_cast<int>(GameServerCmd::Logout_Room_Req),
                              static_cast<int>(GameServerCmd::RoomChat_Msg_Req),
                              static_cast<int>(GameServerCmd::Prop_ToPlayer_Req)}) {
      server.Silence(command);
    }
    server.Silence(GameServerCmd::Login_Room_Req);
    // The help opens by itself on the first visit only; a test of that visit clears this.
    Cache().SetValue(slot::MenuControl::kHelpShownKey, "1");
    // The store's list, whose bonus the own seat shows, is there from the login on.
    Goods();
  }

  // The screen place of a server seat while the player sits at the usual seat.
  static std::string Place(int seatId, std::string_view part = {}) {
    std::string path =
        "SeatsLayer/PlayerSeat_" + std::to_string((seatId - kOwnSeat + kSeats) % kSeats);
    if (!part.empty()) path += "/" + std::string(part);
    return path;
  }

  static int UidAt(int seatId) { return 9200 + seatId; }

  static slot::UserInfo Other(int seatId) {
    constexpr const char* kNames[] = {"Dewi", "Budi", "Kanya", "Agus", "Sari"};
    slot::UserInfo player;
    player.set_uid(UidAt(seatId));
    player.set_seat_id(seatId);
    player.set_user_info(
        PlayerPublicInfo{.name = kNames[seatId % 5], .sex = seatId % 2}.ToString());
    player.set_user_money(2'000'000 + seatId * 100'000);
    return player;
  }

  static slot::UserInfo Me(int seatId = kOwnSeat) {
    slot::UserInfo player;
    player.set_uid(static_cast<int>(Player().playerId));
    player.set_seat_id(seatId);
    player.set_user_info(Player().ToString());
    player.set_user_money(Player().money);
    return player;
  }

  static slot::LoginRoomSuccessRepMsg Room(const std::vector<slot::UserInfo>& players) {
    slot::LoginRoomSuccessRepMsg room;
    room.set_room_id(kRoomId);
    room.set_game_id(GameId(GameType::GameSlotMachines));
    room.set_max_seatcnt(kSeats);
    room.set_prop_price(500);
    room.set_min_prop_money(10'000);
    room.set_monster_pot(kMonsterPot);
    room.set_bet_level(kBetLevel);
    room.set_mini_mutiple(20);
    room.set_mega_mutiple(100);
    room.set_monster_muti(1);
    for (const int64_t bet : Bets()) room.add_bet_info(bet);
    for (const slot::UserInfo& player : players) *room.add_user_info() = player;
    return room;
  }

  // Two others, and the player at the usual seat.
  static slot::LoginRoomSuccessRepMsg UsualRoom() { return Room({Other(0), Me(), Other(4)}); }

  // The help, which opens by itself at the first visit, has been seen.
  void Join(const slot::LoginRoomSuccessRepMsg& room = UsualRoom()) {
    Cache().SetValue("IsShowedSlotHelp", "1");
    EnterScripted(GameType::GameSlotMachines, slot::SERVER_SLOT_LOGINROOM_SUCCESS, room);
    Frame();
  }

  slot::GameSlotMachinesCtrl& game() { return Module<slot::GameSlotMachinesCtrl>(); }

  // Fifteen plain cells that make no line, column by column.
  static std::vector<int> PlainGrid() { return {1, 2, 3, 4, 5, 6, 7, 8, 9, 2, 3, 4, 5, 6, 7}; }

  // The answer to a spin at `bet` that leaves the player `balance`.
  static slot::SpinResultRspMsg Answer(int64_t bet, int64_t balance,
                                       const std::vector<int>& grid = PlainGrid()) {
    slot::SpinResultRspMsg answer;
    slot::SlotInfo& info = *answer.mutable_slot_info();
    for (const int symbol : grid) info.add_poker_data()->set_poker_type(symbol);
    info.set_bet_money(bet);
    answer.set_user_money(balance);
    return answer;
  }

  static void AddLine(slot::SpinResultRspMsg& answer, int line, int count) {
    slot::LineData& hit = *answer.mutable_slot_info()->add_hit_line();
    hit.set_line_number(line);
    hit.set_hit_count(count);
  }

  void Answers(const slot::SpinResultRspMsg& answer) { Hear(slot::SERVER_SLOT_RSP_SPIN, answer); }

  // The spin requests sent so far.
  int Spins() const { return server.Count(slot::CLIENT_SLOT_REQ_SPIN); }

  // Leaves through the menu's button, and lets the server answer.
  void Leave() {
    game().OnLeaveClick();
    HearLeaveReply(GameServerCmd::Logout_Room_Res);
  }
};

}  // namespace meja
