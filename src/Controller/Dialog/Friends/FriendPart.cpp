/*
 * Passes the key on for clearing only while the configuration shows that dot as on.
 */
#include "Controller/Dialog/Friends/FriendPart.h"

#include "Controller/Dialog/Rewards/RewardClaim.h"
#include "Http/Data/GameConfig.h"

namespace meja {

void PutDotOut(std::string_view key) {
  if (Config().reddottips.IsOn(key)) RewardClaims::ClearDot(key);
}

}  // namespace meja
