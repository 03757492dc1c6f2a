/*
 * Converts the room's gift message between JSON and a struct. Read refuses other types of message,
 * and Write puts the same type and keys back, so what one player writes another can read.
 */
#include "Controller/Dialog/Gifts/GiftSyncMessage.h"

#include <set>

#include "Common/Functions.h"

namespace meja {
namespace {

constexpr std::string_view kType = "SendGift";
constexpr int kNoSeatId = -1;

}  // namespace

std::optional<GiftSyncMessage> GiftSyncMessage::Read(std::string_view body) {
  const Json json = Json::Parse(body);
  if (json["type"].Text() != kType) return {};
  GiftSyncMessage message{.fromUid = json["fromUid"].Int64(),
                          .fromSeatId = json["fromSeatId"].Int(kNoSeatId),
                          .toPlayers = {},
                          .giftIcon = json["giftIcon"],
                          .giftId = ReadInteger(json["giftId"])};
  std::set<int64_t> named;
  for (const Json& entry : json["toPlayers"].Items()) {
    const GiftReceiver to{entry["playerId"].Int64(), entry["seatId"].Int(kNoSeatId)};
    // The first entry of a player wins, so a repeated id with another seat is ignored.
    if (named.insert(to.playerId).second) message.toPlayers.push_back(to);
  }
  return message;
}

std::string GiftSyncMessage::Write() const {
  Json receivers = Json::List();
  for (const GiftReceiver& to : toPlayers) {
    // A receiver without a seat is written as -1 and reads back as -1, not as an absent seat.
    receivers.Push({{"playerId", to.playerId}, {"seatId", to.seatId.value_or(kNoSeatId)}});
  }
  return Json{
      {"type", kType},          {"fromUid", fromUid},   {"fromSeatId", fromSeatId},
      {"toPlayers", receivers}, {"giftIcon", giftIcon}, {"giftId", giftId ? Json(*giftId) : Json()}}
      .Dump();
}

}  // namespace meja
