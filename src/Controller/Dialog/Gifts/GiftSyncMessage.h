// The JSON body by which a player tells the room that a gift was given or put on.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Controller/Dialog/Gifts/MallGift.h"

namespace meja {

struct GiftSyncMessage {
  // Nothing for another kind of message. A receiver who is named twice counts once.
  static std::optional<GiftSyncMessage> Read(std::string_view body);
  std::string Write() const;

  int64_t fromUid = 0;
  int fromSeatId = -1;
  std::vector<GiftReceiver> toPlayers;
  Json giftIcon;
  std::optional<int64_t> giftId;
};

}  // namespace meja
