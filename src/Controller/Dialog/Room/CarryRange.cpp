/*
 * Turns slider positions into gold amounts and back. The scale covers the span from least_ to
 * most_, while the amounts stop at affordable_, so the knob of a player short of gold stops early.
 */
#include "Controller/Dialog/Room/CarryRange.h"

#include <algorithm>

namespace meja {
namespace {

constexpr int64_t kLeastSteps = 20;

// The largest power of ten that still divides the span finely.
int64_t StepFor(int64_t span) {
  // A span of 1,000,000 gives a step of 10,000; a span under 200 keeps 1.
  int64_t step = 1;
  while (span / step / 10 >= kLeastSteps) step *= 10;
  return step;
}

}  // namespace

// The limits are put in order first, because std::clamp needs bounds that do not cross.
CarryRange::CarryRange(int64_t least, int64_t most, int64_t available)
    : least_(std::max<int64_t>(least, 0)),
      most_(std::max(least_, most)),
      affordable_(std::clamp(available, least_, most_)) {}

int64_t CarryRange::Limit(int64_t amount) const { return std::clamp(amount, least_, affordable_); }

int64_t CarryRange::AmountAt(double position) const {
  if (position <= 0) return least_;
  if (position >= 1) return affordable_;
  const int64_t span = most_ - least_;
  const int64_t amount = least_ + static_cast<int64_t>(position * static_cast<double>(span));
  // Rounding down can fall below least_: with limits of 1,500 and 101,500, position 0.001 gives
  // 1,600, which is rounded to 1,000 and raised to 1,500.
  return Limit(amount - amount % StepFor(span));
}

double CarryRange::PositionOf(int64_t amount) const {
  if (most_ == least_) return 1;
  return static_cast<double>(amount - least_) / static_cast<double>(most_ - least_);
}

}  // namespace meja
