/*
 * Counts a label linearly from one amount to another, taking the start from the label's own text
 * if the caller gives none.
 */
#include "GameSlotMachines/CountingLabel.h"

#include <cmath>
#include <string>

#include "Common/Amount.h"
#include "Common/Functions.h"

namespace meja::slot {

void CountLabel(Scope& counting, Node label, int64_t to, double seconds) {
  CountLabel(counting, label, ShownAmount(label), to, seconds);
}

void CountLabel(Scope& counting, Node label, int64_t from, int64_t to, double seconds) {
  // Two counts on one scope would otherwise both write the label.
  counting.Clear();
  const double span = static_cast<double>(SaturatingSub(to, from));
  label
      .Animate(seconds, counting,
               [label, from, to, span](double progress) {
                 // The last step takes the target itself, as a double cannot hold every large
                 // amount exactly.
                 const int64_t shown = progress >= 1 ? to : from + std::llround(span * progress);
                 label.SetLabel(numberFormat(shown));
               })
      .Ease(Easing::Linear);
}

int64_t ShownAmount(Node label) {
  int64_t amount = 0;
  bool negative = false;
  for (const char c : label.Label()) {
    if (c == '-' && amount == 0) negative = true;
    // Separators are skipped: "-1,250" collects 1250 and returns -1250.
    if (c < '0' || c > '9') continue;
    amount = SaturatingAdd(SaturatingMul(amount, 10), c - '0');
  }
  return negative ? -amount : amount;
}

}  // namespace meja::slot
