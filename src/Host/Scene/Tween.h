// The handle of a running tween or authored animation.
//
//   chip.Move(0.3, pot).Delay(0.1).Then(scope, [this] { ... });
//   co_await card.Flip(0.15, {0, 90});
//
// A tween starts from the value that its widget has when the delay is over, and runs on hidden
// widgets too. One that is killed, or whose widget is gone, never completes.
#pragma once

#include <memory>

#include "Host/Runtime/Task.h"

namespace meja {

enum class Easing { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InBack, OutBack, OutBounce };

struct TweenState;

class Tween : public std::suspend_always {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

  Tween Delay(double seconds) const;
  Tween Ease(Easing easing) const;  // OutQuad unless said.
  Tween Then(Scope& scope, std::function<void()> completion) const;
  void Kill() const;

  void await_suspend(Task::Handle waiting) const;

 private:
  std::weak_ptr<TweenState> state_;
};

}  // namespace meja
