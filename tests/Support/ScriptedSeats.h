// What the scripted tables of the games share, whatever each game's own messages: the players that
// a test seats and the usual room's rules.
#pragma once

#include <cstdint>

#include "Http/Data/PlayerPublicInfo.h"

namespace meja::scripted {

// Another player at the seat, as a game's push lists him; his hand is the game's own.
template <class PlayerInfo>
void SeatOther(PlayerInfo& player, int uid, int seatId, int status) {
  constexpr const char* kNames[] = {"Dewi", "Budi", "Kanya", "Agus"};
  player.set_uid(uid);
  player.set_seat_id(seatId);
  player.mutable_base_info()->set_user_status(status);
  player.mutable_base_info()->set_user_info(
      PlayerPublicInfo{.name = kNames[(seatId % 4 + 4) % 4], .sex = seatId % 2}.ToString());
  player.mutable_base_info()->set_win_tms(4);
  player.mutable_base_info()->set_lose_tms(3);
  player.mutable_money_info()->set_user_money(1'800'000 + seatId * 100'000);
}

// The usual room's rules: four seats, the ante, and what a tip and a prop cost.
template <class RoomConfig>
void UsualRules(RoomConfig& config, int roomId, int64_t ante) {
  config.set_room_id(roomId);
  config.set_room_lvl(1);
  config.set_max_seatcnt(4);
  config.set_min_tip_money(10'000);
  config.set_min_prop_money(10'000);
  config.set_prop_price(500);
  config.set_room_ante(ante);
}

// A stand-in's script that plays quietly and quickly, with the player on the third seat.
template <class Script>
void QuietScript(Script& script) {
  script.chatter = false;
  script.thinkSeconds = 1;
  script.playerSeat = 2;
}

}  // namespace meja::scripted
