/*
 * Gathers the caller's identity, the device ids and id lists into the JSON that requests carry.
 */
#include "Http/HttpParams.h"

#include "Common/Device.h"
#include "Http/Data/GamePlayer.h"

namespace meja {

HttpPacket::Identity PlayerIdentity() {
  const GamePlayer& player = Player();
  if (player.IsSignedIn()) return {player.playerId, player.userId, player.money, player.token};
  // The inner id is all that a logout leaves.
  if (player.userId != 0) return {.playerId = 0, .userId = player.userId};
  // With no remembered id either, all four fields stay absent, and the envelope names no player.
  return {};
}

Json WithDeviceIds(Json param) {
  return param.Set("device_main", Device::UUID()).Set("device_less", Device::UDID());
}

Json IdList(const std::vector<int64_t>& ids) { return Json::List({ids.begin(), ids.end()}); }

}  // namespace meja
