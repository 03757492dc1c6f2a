#include "GameBase/Countdown.h"

#include <algorithm>
#include <cmath>

namespace meja {

void Countdown::Start(double seconds, std::function<void()> ended) {
  Stop();
  left_ = seconds;
  Show();
  counting_.Every(0, [this, ended = std::move(ended)](double elapsed) {
    left_ -= elapsed;
    if (left_ > 0) return Show();
    Stop();
    if (ended) ended();
  });
}

void Countdown::Show() const {
  label_.SetLabel(std::to_string(std::llround(std::ceil(std::max(left_, 0.0)))));
}

}  // namespace meja
