/*
 * Keeps a whole amount within a range and in step with a slider knob and a label. SetRange and
 * SetValue change the amount and draw both, while a drag arrives through OnMoved and rewrites the
 * label alone. Bind comes first, as it supplies the widgets.
 */
#include "Host/Scene/UISilderRange.h"

#include <algorithm>
#include <cmath>

namespace meja {
namespace {

constexpr int64_t kLeastSteps = 100;

// The largest power of ten that still leaves kLeastSteps steps: a span of 25000 gives 100, as 1000
// would leave 25.
int64_t RoundStep(int64_t span) {
  int64_t step = 1;
  while (span / (step * 10) >= kLeastSteps) step *= 10;
  return step;
}

}  // namespace

void UISilderRange::Bind(Scope& scope, Node slider, Node label, Writer write) {
  slider_ = std::move(slider);
  label_ = std::move(label);
  write_ = std::move(write);
  value_ = least_ = most_ = 0;
  step_ = 1;
  slider_.On("moved", scope, [this] { OnMoved(); });
}

void UISilderRange::SetRange(int64_t least, int64_t most, int64_t money, int64_t step) {
  least_ = least;
  // With less money than the least, both ends become the least.
  most_ = std::max(least_, std::min(most, money));
  step_ = step > 0 ? step : RoundStep(most_ - least_);
  SetValue(static_cast<double>(value_));
}

void UISilderRange::SetValue(double amount) {
  // Below the least, and for what is not a number, the knob rests at the least.
  const double whole = std::isnan(amount) ? static_cast<double>(least_) : std::floor(amount);
  if (whole >= static_cast<double>(most_)) {
    value_ = most_;
  } else {
    value_ = std::max(least_, static_cast<int64_t>(whole));
  }
  Draw();
}

// Steps count from the least: for 50 to 1030 in steps of 100, the middle gives 490, cut to 400, so
// 450. The far end is taken apart because 1030 lies on no step.
void UISilderRange::OnMoved() {
  const double position = std::clamp(slider_.Value(), 0.0, 1.0);
  if (position >= 1) {
    value_ = most_;
  } else {
    const auto offset = static_cast<int64_t>(position * static_cast<double>(most_ - least_));
    value_ = std::clamp(least_ + offset - offset % step_, least_, most_);
  }
  if (write_) label_.SetLabel(write_(value_));
}

void UISilderRange::Draw() {
  const int64_t span = most_ - least_;
  // An empty span would divide by zero, so the knob goes to the far end.
  slider_.SetValue(span > 0 ? static_cast<double>(value_ - least_) / static_cast<double>(span) : 1);
  if (write_) label_.SetLabel(write_(value_));
}

}  // namespace meja
