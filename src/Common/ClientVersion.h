// The version that the client gives in every HTTP request and socket login.
#pragma once

namespace meja {

inline constexpr int kClientVersion = 191;

}  // namespace meja
