// The chat and prop pushes of any room, as a test writes them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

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

// A tip of `tip` from seat `from`; the tipper has `money` left.
inline UserGiveTipsPushMsg Tip(int64_t uid, int from, int64_t tip, int64_t money) {
  UserGiveTipsPushMsg push;
  push.set_uid(uid);
  push.set_seat_id(from);
  push.set_tip_money(tip);
  push.set_user_money(money);
  return push;
}

// The chat request that the player sent: the line, from his seat and as himself.
inline void ExpectOwnChat(const ChatMsgPushMsg& request, int seat, int64_t playerId,
                          std::string_view text) {
  const auto sent = ReadRoomChatPayload(request.chat_msg());
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->senderId, seat);
  EXPECT_EQ(sent->playerId, playerId);
  EXPECT_EQ(sent->msgContent, text);
}

// The prop request: `count` props for the player `uid` on the seat, at `money` each.
inline void ExpectPropAsked(const GivePropReqMsg& sent, int64_t uid, int seat, int count,
                            int64_t money) {
  EXPECT_EQ(sent.dest_uid(), uid);
  EXPECT_EQ(sent.dest_seatid(), seat);
  EXPECT_EQ(sent.prop_cnt(), count);
  EXPECT_EQ(sent.prop_money(), money);
}

}  // namespace meja::talk_pushes
