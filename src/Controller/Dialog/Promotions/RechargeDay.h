// The day's standing in the recharge rebate.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Host/Runtime/Json.h"

namespace meja {

// `DNS`: the activity has not started.
enum class TierState { CanPay = 1, CanGet = 2, Got = 3, End = 4, DNS = 5 };

struct RechargeTier {
  bool IsReached() const { return sts == TierState::CanGet || sts == TierState::Got; }

  // The recharge total that reaches it: money, so perhaps with a fraction. A claim names the tier
  // by it, just as it came.
  Json num;
  int64_t reward = 0;
  TierState sts = TierState::CanPay;
};

struct RechargeDay {
  static constexpr std::size_t kTiers = 5;

  static RechargeDay Read(const Json& answer);

  // These two count from 1, and give 0 for none.
  std::size_t ReachedTier() const;
  std::size_t LastClaimableTier() const;
  // How full the bar is, from 0 to 1.
  double Progress() const;

  std::string period = {};  // Markup, as is the unit.
  std::string unit = {};
  double total = 0;
  std::vector<RechargeTier> tiers = {};  // Ascending; at most kTiers.
};

// Where a tier stands on the bar.
double ProgressAnchor(std::size_t tier);

}  // namespace meja
