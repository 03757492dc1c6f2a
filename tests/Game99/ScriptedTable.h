// A QiuQiu table whose every push the test writes by hand.
#pragma once

#include "Common/Functions.h"
#include "Common/Navigator.h"
#include "Controller/GameCtrl.h"
#include "Http/Data/GamePlayer.h"
#include "Net/Proto/RoomServer99.pb.h"
#include "Support/TableTest.h"

namespace meja::game99 {

class ScriptedTable : public TableTest {
 protected:
  static constexpr int kRoomId = 1077;

  void SetUp() override {
    TableTest::SetUp();
    // Takes in each value between the two ends, also those that have no name.
    for (int command = SERVER_MSG99_UNKNOWN; command <= SERVER_MSG99_SNG_OVER; ++command) {
      server.Silence(command);
    }
    // These two are general commands outside the table's own range, so they need silencing
    // separately.
    server.Silence(GameServerCmd::Logout_Room_Req);
    server.Silence(GameServerCmd::Change_Table_Req);
  }

  // Ids follow from the seat, so any message can name a player without looking him up.
  static int UidAt(int seatId) { return 9000 + seatId; }

  // The seat picks the name from a list of seven, so it must be 0 to 6. What he carries also
  // follows from the seat: seat 2 has 96,000 + 2 * 58,000 = 212,000.
  static UserInfo Other(int seatId, EUserState state = USER_STATE_WAITOTHER, int vipLv = 0) {
    constexpr const char* kNames[] = {"Dewi", "Budi", "Kanya", "Agus", "Nok", "Chai", "Putri"};
    const PlayerPublicInfo info{
        .name = kNames[seatId], .sex = seatId % 2, .gameInfo = Player().gameInfo, .vipLv = vipLv};
    UserInfo user;
    user.set_uid(UidAt(seatId));
    user.set_seat_id(seatId);
    user.set_user_status(state);
    user.set_user_info(info.ToString());
    user.set_user_money(2'400'000);
    user.mutable_exp_info()->set_all_exp(Player().exp);
    user.set_carry_money(96'000 + seatId * 58'000);
    return user;
  }

  // Starts from Other for the seat, state and experience, then puts the player's own identity and
  // money over it. The default state differs from Other's.
  static UserInfo Me(int seatId, EUserState state = USER_STATE_READY) {
    UserInfo user = Other(seatId, state);
    user.set_uid(Player().playerId);
    user.set_user_info(Player().ToString());
    user.set_user_money(Player().money);
    user.set_carry_money(80'000);
    return user;
  }

  static LoginRoomSuccessRepMsg Room(const std::vector<UserInfo>& players,
                                     GameType game = GameType::Game99) {
    LoginRoomSuccessRepMsg room;
    room.set_room_id(kRoomId);
    room.set_game_id(GameId(game));
    room.set_room_lvl(2);
    room.set_max_seatcnt(7);
    // No seat is to act yet.
    room.set_opera_seatid(-1);
    room.set_room_ante(2'000);
    room.set_min_carry(20'000);
    // The same 80,000 that Me carries.
    room.set_default_carry(80'000);
    room.set_max_carry(400'000);
    room.set_min_tip_money(10'000);
    room.set_min_prop_money(10'000);
    room.set_prop_price(500);
    room.set_split_chips(100'000);
    for (const UserInfo& player : players) *room.add_user_info() = player;
    return room;
  }

  // Enters, and lets the ring come to rest.
  void Join(const LoginRoomSuccessRepMsg& room) {
    // The kind of game comes from the room itself, so a Room made for the tournament is entered as
    // one.
    EnterScripted(ToGameType(room.game_id()), SERVER_MSG99_LOGINROOM_SUCCESS, room);
    Advance(1.5s);
  }

  void SitsDown(const UserInfo& player) {
    SomeSitDownPushMsg push;
    *push.mutable_user_info() = player;
    Hear(SERVER_MSG99_USER_SITDOWN, push);
  }

  void StandsUp(int64_t playerId, int seatId) {
    SomeoneStandUpPushMsg push;
    push.set_uid(playerId);
    push.set_seat_id(seatId);
    Hear(SERVER_MSG99_SOMEONE_STANDUP, push);
  }

  void Changes(const UserInfo& player) {
    ModifyUserInfoPushMsg push;
    *push.mutable_new_info() = player;
    Hear(GameServerCmd::User_Info_Modify, push);
  }

  // The path of a seat's widget, or of a part of it.
  static std::string Seat(int seatId, std::string_view part = {}) {
    // Without a part the format has a single placeholder and the second argument goes unused; seat
    // 3 gives PlayerSeat_3.
    return Format(part.empty() ? "PlayerSeat_%s" : "PlayerSeat_%s/%s", seatId, part);
  }
};

}  // namespace meja::game99
