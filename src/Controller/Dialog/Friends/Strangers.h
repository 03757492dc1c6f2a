// Players who are not the player's friends yet, as the request, recommendation and gift lists give
// them: positional entries of an id, a name, the sex, a social id and the VIP level.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Controller/PlayerBadge.h"

namespace meja {

class Json;

struct Stranger {
  BadgePlayer Badge() const;

  int64_t playerId = 0;
  std::string name;
  int sex = 0;
  std::string fbUid;
  int vipLv = 0;
};

// `first` is the position of the id; the others follow it in that order. An entry without an id
// is left out.
std::optional<Stranger> ReadStranger(const Json& entry, std::size_t first = 0);
std::vector<Stranger> ReadStrangers(const Json& list);

}  // namespace meja
