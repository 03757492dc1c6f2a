// The two JSON bodies that players in a room send each other through the server.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace meja {

// The body of MsgSync_Req and MsgSync_Push. Its only kind says that one player asked another to
// be a friend. A seat id that a peer left out reads as -1, which is no seat.
struct RoomRelay {
  int64_t fromUid = 0;
  int fromId = -1;
  int toId = -1;

  bool operator==(const RoomRelay&) const = default;
};

std::string WriteRoomRelay(const RoomRelay& relay);
// Empty for another kind of relay, or for text that is no JSON object.
std::optional<RoomRelay> ReadRoomRelay(std::string_view text);

// The `chat_msg` of a table's chat message.
struct RoomChatPayload {
  int expressionId = 0;  // 0 for text.
  std::string msgContent;
  int senderId = -1;  // The sender's seat.
  std::string senderName;
  int sex = 0;
  std::optional<int> sentenceId;  // Only for a quick sentence.
  int64_t playerId = 0;

  bool operator==(const RoomChatPayload&) const = default;
};

std::string WriteRoomChatPayload(const RoomChatPayload& chat);
// Empty for text that is no JSON object.
std::optional<RoomChatPayload> ReadRoomChatPayload(std::string_view text);

}  // namespace meja
