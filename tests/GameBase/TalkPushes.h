// The chat and prop pushes of any room, as a test writes them.
#pragma once

#include "Net/Proto/GlobalProtobuf_part2.pb.h"
#include "Net/RoomPayloads.h"

namespace meja::talk_pushes {

inline ChatMsgPushMsg Chat(const RoomChatPayload& payload) {
  ChatMsgPushMsg push;
  push.set_chat_msg(WriteRoomChatPayload(payload));
  return push;
}

// One prop from seat `from` to seat `to`; the sender has `money` left.
inline UserGivePropPushMsg Prop(int64_t uid, int from, int to, int prop, int64_t money) {
  UserGivePropPushMsg push;
  push.set_src_uid(uid);
  push.set_src_seatid(from);
  push.set_dest_seatid(to);
  push.set_prop_id(prop);
  push.set_prop_cnt(1);
  push.set_user_money(money);
  return push;
}

}  // namespace meja::talk_pushes
