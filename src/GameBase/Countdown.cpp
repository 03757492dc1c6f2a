/*
 * Counts down on a label, which changes only when the whole number does; a new Start replaces the
 * count under way.
 */
#include "GameBase/Countdown.h"

#include <algorithm>
#include <cmath>

namespace meja {

void Countdown::Start(double seconds, std::function<void()> ended,
                      std::function<void(int)> eachSecond) {
  Stop();
  left_ = seconds;
  running_ = true;
  if (look_.roundsDown) {
    // The first frame shows the whole seconds left, even the last one's 0.
    shown_ = -1;
    label_.SetLabel("");
  } else {
    // This first number is not reported: starting from 3, `eachSecond` first hears 2.
    Show(static_cast<int>(std::ceil(std::max(left_, 0.0))));
  }
  counting_.Every(
      0, [this, ended = std::move(ended), eachSecond = std::move(eachSecond)](double elapsed) {
        left_ -= elapsed;
        if (left_ <= 0) {
          // Stops first, so that `ended` may start a new count without losing it.
          Stop();
          if (ended) ended();
          return;
        }
        // With 2.4 s left this is 2 rounding down, 3 rounding up.
        const int whole = static_cast<int>(look_.roundsDown ? std::floor(left_) : std::ceil(left_));
        if (whole == shown_) return;
        Show(whole);
        if (eachSecond) eachSecond(whole);
      });
}

void Countdown::Stop() {
  counting_.Clear();
  running_ = false;
  left_ = 0;
  shown_ = 0;
}

void Countdown::Show(int seconds) {
  shown_ = seconds;
  label_.SetLabel(look_.before + std::to_string(seconds) + look_.after);
}

}  // namespace meja
