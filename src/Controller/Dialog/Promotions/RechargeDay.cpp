/*
 * Turns the server's answer into the day's tiers and works out how full the bar is. Read stops at
 * kTiers, which keeps the indexes that Progress hands to ProgressAnchor inside its table.
 */
#include "Controller/Dialog/Promotions/RechargeDay.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Common/Amount.h"
#include "Host/Scene/Markup.h"

namespace meja {

double ProgressAnchor(std::size_t tier) {
  constexpr std::array<double, RechargeDay::kTiers + 1> kAnchors{0, 0.153, 0.345, 0.537, 0.757, 1};
  return kAnchors.at(tier);
}

RechargeDay RechargeDay::Read(const Json& answer) {
  RechargeDay day{.period = EscapeMarkup(answer["start"].Text() + "-" + answer["end"].Text()),
                  .unit = EscapeMarkup(answer["unit"].Text()),
                  .total = answer["total"].Number()};
  for (const Json& tier : answer["list"].Items()) {
    if (day.tiers.size() == kTiers) break;
    day.tiers.push_back(
        {tier["num"], ReadAmount(tier["reward"], 0), static_cast<TierState>(tier["sts"].Int())});
  }
  return day;
}

std::size_t RechargeDay::ReachedTier() const {
  std::size_t tier = tiers.size();
  while (tier > 0 && !tiers[tier - 1].IsReached()) --tier;
  return tier;
}

std::size_t RechargeDay::LastClaimableTier() const {
  std::size_t tier = tiers.size();
  while (tier > 0 && tiers[tier - 1].sts != TierState::CanGet) --tier;
  return tier;
}

double RechargeDay::Progress() const {
  const std::size_t reached = ReachedTier();
  const double anchor = ProgressAnchor(reached);
  if (reached == tiers.size()) return anchor;
  const double from = reached == 0 ? 0 : tiers[reached - 1].num.Number();
  const double span = tiers[reached].num.Number() - from;
  // Two equal totals would divide by zero below.
  if (span <= 0) return anchor;
  // The fill runs between the anchors of the last reached tier and the next: with tiers at 10 and
  // 30, the first reached and a total of 20, (20 - 10) / 20 = 0.5 lands halfway from 0.153 to
  // 0.345, at 0.249.
  return std::clamp(std::lerp(anchor, ProgressAnchor(reached + 1), (total - from) / span), 0.0,
                    1.0);
}

}  // namespace meja
