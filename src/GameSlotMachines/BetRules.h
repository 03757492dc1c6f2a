// The slot room's own arithmetic of the bet row, the jackpot labels and the big win. The server
// decides every amount; the client only scales the pots to the bet and tells a big win.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <span>

#include "Common/Amount.h"
#include "GameSlotMachines/GameSlotConfig.h"

namespace meja::slot {

// The monster pot counts towards its label only from this bet on.
inline constexpr int64_t kMonsterPotBet = 1'000'000;
// A big win is at least this much, and at least the stake times bigWinMult / maxLine.
inline constexpr int64_t kBigWinLeast = 10'000;

// Bet steps count from 1; 0 is no step. The bet of a step outside the list is 0.
constexpr int64_t BetOfStep(std::span<const int64_t> bets, int step) {
  return step >= 1 && step <= std::ssize(bets) ? bets[step - 1] : 0;
}

// One step up (`by` 1) or down (-1), wrapping at both ends. From no step, up goes to the first
// and down to the last; with no steps at all there is nowhere to go.
constexpr int StepBy(int step, int count, int by) {
  if (count <= 0) return 0;
  if (step < 1 || step > count) return by > 0 ? 1 : count;
  return (step - 1 + by % count + count) % count + 1;
}

// The highest step below `step` whose bet the balance covers; 0 when none does.
constexpr int AffordableStepBelow(std::span<const int64_t> bets, int step, int64_t balance) {
  for (int lower = std::min<int>(step, std::ssize(bets) + 1) - 1; lower >= 1; --lower) {
    if (bets[lower - 1] <= balance) return lower;
  }
  return 0;
}

struct JackpotMultipliers {
  int64_t monster = 0;
  int64_t mini = 0;
  int64_t mega = 0;
};

struct JackpotLabels {
  int64_t monster = 0;
  int64_t mini = 0;
  int64_t mega = 0;
};

constexpr int64_t MonsterLabel(int64_t bet, int64_t pot, int64_t multiplier) {
  return SaturatingAdd(bet < kMonsterPotBet ? 0 : Amount(pot), SaturatingMul(multiplier, bet));
}

constexpr JackpotLabels LabelsForBet(int64_t bet, int64_t pot, JackpotMultipliers multipliers) {
  return {MonsterLabel(bet, pot, multipliers.monster), SaturatingMul(multipliers.mini, bet),
          SaturatingMul(multipliers.mega, bet)};
}

// Whether a spin's total win earns the big-win show.
constexpr bool IsBigWin(int64_t bet, int64_t totalWin) {
  if (totalWin < kBigWinLeast) return false;
  // total >= bet × 120 / 25, without the rounding of a division.
  return SaturatingMul(totalWin, GameSlotConfig::maxLine) >=
         SaturatingMul(bet, GameSlotConfig::bigWinMult);
}

// The amount divided and rounded up, for the big win's first counts.
constexpr int64_t CeilDiv(int64_t amount, int64_t by) {
  return amount > 0 ? (amount - 1) / by + 1 : amount / by;
}

}  // namespace meja::slot
