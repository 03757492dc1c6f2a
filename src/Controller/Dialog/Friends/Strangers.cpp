/*
 * Turns positional JSON entries into players. An entry without a positive integer id gives
 * nothing, so the list reader drops it and keeps the rest in order.
 */
#include "Controller/Dialog/Friends/Strangers.h"

#include <algorithm>

#include "Common/Functions.h"
#include "Host/Runtime/Json.h"

namespace meja {

BadgePlayer Stranger::Badge() const { return BadgePlayer::Of(playerId, name, sex, fbUid, vipLv); }

std::optional<Stranger> ReadStranger(const Json& entry, std::size_t first) {
  // Offsets from `first`: with first = 2 the id is read at position 2 and the VIP level at
  // position 6.
  enum Position { kId, kName, kSex, kSocialId, kVip };
  const auto at = [&entry, first](Position position) -> const Json& {
    return entry.At(first + position);
  };
  const auto playerId = ReadInteger(at(kId));
  if (!playerId || *playerId <= 0) return std::nullopt;
  const std::string socialId = at(kSocialId).Text();
  // A social id of "0" is stored as empty text, and a negative VIP level as 0.
  return Stranger{.playerId = *playerId,
                  .name = at(kName).Text(),
                  .sex = at(kSex).Int(),
                  .fbUid = socialId == "0" ? std::string() : socialId,
                  .vipLv = std::max(0, at(kVip).Int())};
}

std::vector<Stranger> ReadStrangers(const Json& list) {
  std::vector<Stranger> people;
  for (const Json& entry : list.Items()) {
    if (auto person = ReadStranger(entry)) people.push_back(std::move(*person));
  }
  return people;
}

}  // namespace meja
