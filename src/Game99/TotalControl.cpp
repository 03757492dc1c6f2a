/*
 * Shows an amount on digit columns, lowest digit first, starting a roll only in columns whose
 * digit differs.
 */
#include "Game99/TotalControl.h"

#include <algorithm>
#include <cmath>

namespace meja::game99 {
namespace {

constexpr double kRollSeconds = 0.4;
constexpr int kDigits = 10;
// A column that has only just passed its digit rolls back to it.
constexpr double kOvershoot = 0.2;

void RollTo(Node column, int digit) {
  const double now = std::fmod(column.Get("roll").Number(), kDigits);
  column.KillTweens();
  column.Set("roll", now);
  if (now == digit) return;
  // From 7 to 3 the column rolls on to 13, which the next call reduces to 3 again. From 3.1 it
  // goes back to 3, as 3.1 is within the overshoot.
  column.Animate(kRollSeconds, "roll", now > digit + kOvershoot ? digit + kDigits : digit);
}

}  // namespace

void TotalControl::SetTotal(int64_t amount) {
  amount = std::max<int64_t>(amount, 0);
  if (std::exchange(shown_, amount) == amount) return;
  layer_.Set("length", std::to_string(amount).size());
  layer_.Set("groupMark", std::string(1, DigitGroupMark()));
  // Runs through every column found, so those beyond the amount's length roll to 0.
  for (int i = 0; const Node column = layer_.Find(Format("Digit_%d", i)); ++i, amount /= kDigits) {
    RollTo(column, static_cast<int>(amount % kDigits));
  }
}

}  // namespace meja::game99
