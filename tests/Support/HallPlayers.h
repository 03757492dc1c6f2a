// The players whom a scripted area-betting table seats: any game's `UserInfo` message.
#pragma once

#include <iterator>
#include <string>

#include "Http/Data/GamePlayer.h"

namespace meja {

inline int HallUidAt(int seatId) { return 9000 + seatId; }

// The name of the nth player of a crowd, such as a table's players without a seat or a queue.
inline std::string CrowdName(int index) {
  constexpr const char* kNames[] = {
      "Dewi Lestari", "Budi Santoso", "Kanya", "Agus",  "Nok",     "Chai",  "Putri Ayu", "Rizky",
      "Siti",         "Somchai",      "Hafiz", "Nurul", "Bambang", "Niran", "Farid",     "Wulan"};
  return kNames[index % std::size(kNames)];
}

// Another player, with a name and gold of his own for each seat.
template <class UserInfo>
UserInfo HallOther(int seatId) {
  constexpr const char* kNames[] = {"Dewi", "Budi", "Kanya", "Agus", "Nok", "Chai", "Putri"};
  const PlayerPublicInfo info{.name = kNames[seatId % 7], .sex = seatId % 2};
  UserInfo user;
  user.set_uid(HallUidAt(seatId));
  user.set_seat_id(seatId);
  user.set_user_info(info.ToString());
  user.set_user_money(2'400'000 + seatId * 150'000);
  user.mutable_exp_info()->set_add_exp(0);
  user.mutable_exp_info()->set_all_exp(Player().exp);
  return user;
}

// The player himself at the seat.
template <class UserInfo>
UserInfo HallMe(int seatId) {
  UserInfo user = HallOther<UserInfo>(seatId);
  user.set_uid(Player().playerId);
  user.set_user_info(Player().ToString());
  user.set_user_money(Player().money);
  return user;
}

}  // namespace meja
