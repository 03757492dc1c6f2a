// Values that several calls send.
#pragma once

#include <cstdint>
#include <vector>

#include "Http/HttpPacket.h"

namespace meja {

// Of the player record as it is now.
HttpPacket::Identity PlayerIdentity();
// The two ids by which the server knows a device on which nobody is signed in.
Json WithDeviceIds(Json param);
Json IdList(const std::vector<int64_t>& ids);

}  // namespace meja
