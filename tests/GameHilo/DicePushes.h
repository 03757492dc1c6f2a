// The seat pushes of a dice game, as a test writes them; the chat and props are any room's
// (GameBase/TalkPushes.h).
#pragma once

#include "GameBase/TalkPushes.h"
#include "Net/Proto/RoomServer.pb.h"

namespace meja::dice_pushes {

inline SomeSitDownPushMsg SitDown(const UserInfo& player) {
  SomeSitDownPushMsg push;
  *push.mutable_user_info() = player;
  return push;
}

template <class Push = SomeStandUpPushMsg>
Push StandUp(int64_t uid, int seatId) {
  Push push;
  push.set_uid(uid);
  push.set_seat_id(seatId);
  return push;
}

}  // namespace meja::dice_pushes
