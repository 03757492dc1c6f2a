/*
 * Cuts the stakes of a hand into side pots and shares each pot among its strongest contenders.
 */
#include "standin/Tables/Pots.h"

#include <algorithm>
#include <set>

namespace meja::standin {

std::vector<Pot> BuildPots(const std::vector<Stake>& stakes) {
  std::set<int64_t> levels;
  for (const Stake& stake : stakes) {
    if (stake.seat != kNoSeat) levels.insert(stake.amount);
  }
  std::vector<Pot> pots;
  int64_t floor = 0;
  for (const int64_t level : levels) {
    // The last pot also takes what was given up above its level.
    const int64_t ceiling = level == *levels.rbegin() ? INT64_MAX : level;
    Pot pot;
    for (const Stake& stake : stakes) {
      // Takes the slice of each stake between two levels. Stakes of 100 and 300 with a folded 200
      // give a pot of 300 for both, then one of 300 for the second alone.
      pot.amount += std::clamp(stake.amount, floor, ceiling) - floor;
      if (stake.seat != kNoSeat && stake.amount >= level) pot.contenders.push_back(stake.seat);
    }
    if (pot.amount > 0) pots.push_back(std::move(pot));
    floor = level;
  }
  return pots;
}

void Award(Pot& pot, const std::function<int64_t(int seat)>& strength) {
  // There must be at least one contender.
  const int64_t best = strength(std::ranges::max(pot.contenders, {}, strength));
  for (const int seat : pot.contenders) {
    if (strength(seat) == best) pot.shares.push_back({seat});
  }
  const auto winners = std::ssize(pot.shares);
  for (int i = 0; i < winners; ++i) {
    // A pot of 100 for three winners pays 34, 33 and 33.
    pot.shares[i].amount = pot.amount / winners + (i < pot.amount % winners ? 1 : 0);
  }
}

}  // namespace meja::standin
