/*
 * Converts the two room bodies between structs and JSON text. Each writer and its reader must use
 * the same keys, as a key that is spelled differently on one side is read as missing.
 */
#include "Net/RoomPayloads.h"

#include "Host/Runtime/Json.h"

namespace meja {
namespace {

// Sent and compared letter for letter, so a changed spelling would make ReadRoomRelay turn away
// the relays of other clients.
constexpr std::string_view kAddFriend = "AddFirend";
constexpr int kNoSeat = -1;

}  // namespace

std::string WriteRoomRelay(const RoomRelay& relay) {
  const Json json{{"type", kAddFriend},
                  {"fromUid", relay.fromUid},
                  {"fromId", relay.fromId},
                  {"toId", relay.toId}};
  return json.Dump();
}

std::optional<RoomRelay> ReadRoomRelay(std::string_view text) {
  const Json json = Json::Parse(text);
  // The kind decides alone, before any id is read.
  if (json["type"].Text() != kAddFriend) return std::nullopt;
  return RoomRelay{.fromUid = json["fromUid"].Int64(),
                   .fromId = json["fromId"].Int(kNoSeat),
                   .toId = json["toId"].Int(kNoSeat)};
}

std::string WriteRoomChatPayload(const RoomChatPayload& chat) {
  // The sentence's key is written even when there is none, then with an empty Json value.
  const Json json{{"expressionId", chat.expressionId},
                  {"msgContent", chat.msgContent},
                  {"senderId", chat.senderId},
                  {"senderName", chat.senderName},
                  {"sex", chat.sex},
                  {"sentenceId", chat.sentenceId ? Json(*chat.sentenceId) : Json()},
                  {"playerId", chat.playerId}};
  return json.Dump();
}

std::optional<RoomChatPayload> ReadRoomChatPayload(std::string_view text) {
  const Json json = Json::Parse(text);
  if (!json.IsObject()) return std::nullopt;
  RoomChatPayload chat{.expressionId = json["expressionId"].Int(),
                       .msgContent = json["msgContent"].Text(),
                       .senderId = json["senderId"].Int(kNoSeat),
                       .senderName = json["senderName"].Text(),
                       .sex = json["sex"].Int(),
                       .playerId = json["playerId"].Int64()};
  // Tested apart from the value, so that sentence 0 stays distinct from no sentence.
  if (json.Has("sentenceId")) chat.sentenceId = json["sentenceId"].Int();
  return chat;
}

}  // namespace meja
