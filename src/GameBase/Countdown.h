// Counts a label down in whole seconds, rounded up.
#pragma once

#include <functional>

#include "Host/Scene/Node.h"

namespace meja {

class Countdown {
 public:
  explicit Countdown(Node label) : label_(label) {}

  // Replaces a running count. With no time left, `ended` runs in the next frame.
  void Start(double seconds, std::function<void()> ended = {});
  void Stop() { counting_.Clear(); }

 private:
  void Show() const;

  Node label_;
  double left_ = 0;
  Scope counting_;
};

}  // namespace meja
