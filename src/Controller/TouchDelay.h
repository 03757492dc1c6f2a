// The debounce that all the buttons of one controller share.
#pragma once

#include <limits>

#include "Host/Runtime/Scheduler.h"

namespace meja {

class TouchDelay {
 public:
  // True when the touch comes too soon after the last accepted one, and is to be ignored.
  bool IsTouchDelay(double seconds) {
    if (GameTime() - lastAccepted_ < seconds) return true;
    lastAccepted_ = GameTime();
    return false;
  }

 private:
  double lastAccepted_ = -std::numeric_limits<double>::infinity();
};

}  // namespace meja
