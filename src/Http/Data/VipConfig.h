// What each VIP level brings. The server decides who has which.
#pragma once

#include <optional>
#include <string_view>

#include "Host/Scene/Geometry.h"

namespace meja {

struct VipLevel {
  // The recharge that reaches the level. Any currency but "IDR" and "THB" reads as "USD".
  double PaySum(std::string_view currency) const;

  int goldPercent;  // Extra gold on what is bought in the store.
  int maxFriends;
  double paySumIDR;
  double paySumTHB;
  double paySumUSD;
  std::optional<int> serviceCharge;  // The bank's transfer fee in percent, from level 4.
};

namespace VipConfig {

inline constexpr int MaxLevel = 10;

// A level outside the table reads as the nearest one.
const VipLevel& GetLevel(int level);

constexpr Color GetVipNameColor() { return Color::Hex(0xe0360f); }
// The colour of a player's name in a view whose own colour is `plain`.
constexpr Color NameColor(int vipLv, Color plain) { return vipLv > 0 ? GetVipNameColor() : plain; }

}  // namespace VipConfig
}  // namespace meja
