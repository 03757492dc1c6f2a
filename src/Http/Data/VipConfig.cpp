/*
 * Keeps the table of VIP levels and clamps lookups into it.
 */
#include "Http/Data/VipConfig.h"

#include <algorithm>

namespace meja {
namespace {

// The index is the level, from 0. An empty last column means that no fee is set, which differs
// from 0: levels 0 to 3 have none, level 4 has 6 percent, level 10 has 0.
constexpr VipLevel kLevels[VipConfig::MaxLevel + 1] = {
    {0, 50, 0, 0, 0, {}},
    {0, 80, 12000, 30, 0.99, {}},
    {0, 80, 60000, 150, 5, {}},
    {0, 100, 120000, 300, 10, {}},
    {0, 100, 300000, 750, 25, 6},
    {5, 120, 720000, 1800, 60, 5},
    {6, 120, 1800000, 4500, 150, 4},
    {7, 150, 4800000, 12000, 400, 3},
    {8, 150, 9600000, 24000, 800, 2},
    {9, 180, 19200000, 48000, 1600, 1},
    {10, 200, 38400000, 96000, 3200, 0},
};

}  // namespace

double VipLevel::PaySum(std::string_view currency) const {
  if (currency == "IDR") return paySumIDR;
  return currency == "THB" ? paySumTHB : paySumUSD;
}

const VipLevel& VipConfig::GetLevel(int level) { return kLevels[std::clamp(level, 0, MaxLevel)]; }

}  // namespace meja
