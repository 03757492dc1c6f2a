#include "GameBase/NumberAnim.h"

#include <cmath>

#include "Common/Amount.h"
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
                 const auto counted =
                     t >= 1 ? to : from + static_cast<int64_t>(std::floor(span * t));
                 label.SetLabel(numberFormat(counted));
               })
      .Ease(Easing::Linear);
}

int64_t ShownAmount(Node label) {
  int64_t amount = 0;
  bool negative = false;
  for (const char c : label.Label()) {
    if (c == '-' && amount == 0) negative = true;
    if (c < '0' || c > '9') continue;
    amount = SaturatingAdd(SaturatingMul(amount, 10), c - '0');
  }
  return negative ? -amount : amount;
}

}  // namespace meja
