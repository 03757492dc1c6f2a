// What the profile shows of a player, read from the answer to "Friend.search".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Http/Data/PlayerPublicInfo.h"

namespace meja {

class Json;

struct OwnedGift {
  int64_t id = 0;
  std::string name;
  std::string icon;
  std::string timeLeft;
};

struct ProfileRecord {
  static ProfileRecord Read(const Json& answer);

  int64_t playerId = 0;
  // Name, sex, social id, VIP level, worn gift and tournament rank.
  PlayerPublicInfo info;
  int64_t money = 0;
  int64_t exp = 0;
  bool isFriend = false;
  // Below 0 offline, 0 in the lobby, else the game at whose table the player sits.
  int onlineState = -1;
  std::vector<OwnedGift> gifts;
  bool hasMatchRank = false;
};

}  // namespace meja
