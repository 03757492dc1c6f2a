// Counts a label down in whole seconds.
#pragma once

#include <functional>
#include <string>

#include "Host/Scene/Node.h"

namespace meja {

struct CountdownLook {
  // The whole seconds below the time left, written from the first frame on, so that a count from 15
  // shows 14 first. Without it they are rounded up and shown at once.
  bool roundsDown = false;
  // Around the number, such as "(" and "s)".
  std::string before = {};
  std::string after = {};
};

class Countdown {
 public:
  explicit Countdown(Node label, CountdownLook look = {}) : label_(label), look_(std::move(look)) {}

  // Replaces a running count. With no time left, `ended` runs in the next frame. `eachSecond` hears
  // every whole second as it is written.
  void Start(double seconds, std::function<void()> ended = {},
             std::function<void(int)> eachSecond = {});
  void Stop();

  bool IsRunning() const { return running_; }
  double left() const { return left_; }

 private:
  void Show(int seconds);

  Node label_;
  CountdownLook look_;
  double left_ = 0;
  int shown_ = 0;
  bool running_ = false;
  Scope counting_;
};

}  // namespace meja
