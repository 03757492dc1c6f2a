/*
 * Counts a label from one amount to another with a linear tween that redraws the text at each
 * step.
 */
#include "GameBase/NumberAnim.h"

#include <cmath>

#include "Common/Functions.h"

namespace meja {

Tween PlayNumberAnim(Scope& scope, Node label, int64_t from, int64_t to, double seconds) {
  label.KillTweens();
  label.SetLabel(numberFormat(from));
  // Counted as a difference, which two bounded amounts always fit.
  const double span = static_cast<double>(to - from);
  return label
      .Animate(seconds, scope,
               [label, from, to, span](double t) {
                 // Floor rounds down, also when counting down: from 100 to 50, t = 0.25 gives
                 // -12.5, then -13, so 87.
                 const auto counted =
                     t >= 1 ? to : from + static_cast<int64_t>(std::floor(span * t));
                 label.SetLabel(numberFormat(counted));
               })
      .Ease(Easing::Linear);
}

}  // namespace meja
