/*
 * Runs tweens frame by frame. Start puts a TweenState into running_, which keeps it alive, while
 * the handle and the widget's list hold weak references, so calls on an outdated handle do
 * nothing. Update advances what is running and then drops the tweens marked isOver, the flag that
 * Kill, a lost widget and completion all set.
 */
#include "Host/Scene/Tween.h"

#include <QEasingCurve>

#include "Host/Scene/Internal/NodeState.h"
#include "Host/Scene/Internal/Tweener.h"

namespace meja {
namespace {

// Summed frame steps can fall a hair short of the exact time, which would cost a tween one more
// frame.
constexpr double kSlack = 1e-7;

double Eased(Easing easing, double t) {
  switch (easing) {
    case Easing::Linear:
      return t;
    case Easing::InQuad:
      return t * t;
    case Easing::OutQuad:
      return t * (2 - t);
    case Easing::InOutQuad:
      return QEasingCurve(QEasingCurve::InOutQuad).valueForProgress(t);
    case Easing::OutCubic:
      return QEasingCurve(QEasingCurve::OutCubic).valueForProgress(t);
    case Easing::InBack:
      return QEasingCurve(QEasingCurve::InBack).valueForProgress(t);
    case Easing::OutBack:
      return QEasingCurve(QEasingCurve::OutBack).valueForProgress(t);
    case Easing::OutBounce:
      return QEasingCurve(QEasingCurve::OutBounce).valueForProgress(t);
  }
  return t;
}

// With a delay of 0.1 and a length of 0.3 seconds, an elapsed 0.25 leaves 0.15 active, half the
// way, which OutQuad turns into 0.75.
void Advance(TweenState& tween, double step) {
  tween.isOver = tween.isOver || !tween.node;
  tween.elapsed += step;
  const double active = tween.elapsed - tween.delay + kSlack;
  if (tween.isOver || active < 0) return;
  if (tween.begin) tween.step = std::exchange(tween.begin, {})();
  // A length of 0 is at its end at once, so the division below is not reached.
  const bool isAtEnd = active >= tween.seconds;
  if (tween.step) tween.step(isAtEnd ? 1 : Eased(tween.easing, active / tween.seconds));
  // The step may have killed its own tween, so isOver is asked again. A busy tween gets 1 again
  // each frame until it is free.
  if (tween.isOver || !isAtEnd || (tween.isBusy && tween.isBusy())) return;
  tween.isOver = true;
  tween.completion();
}

}  // namespace

Tween Tween::Delay(double seconds) const {
  if (const auto tween = state_.lock()) tween->delay = seconds;
  return *this;
}

Tween Tween::Ease(Easing easing) const {
  if (const auto tween = state_.lock()) tween->easing = easing;
  return *this;
}

Tween Tween::Then(Scope& scope, std::function<void()> completion) const {
  if (const auto tween = state_.lock()) tween->completion = {scope, std::move(completion)};
  return *this;
}

void Tween::Kill() const {
  if (const auto tween = state_.lock()) tween->isOver = true;
}

// Fills the same slot as Then, so the later of the two replaces the earlier.
void Tween::await_suspend(Task::Handle waiting) const {
  if (const auto tween = state_.lock()) tween->completion = Resumer(waiting);
}

Tweener::Tweener() {
  scope_.Every(0, [this](double step) { Update(step); });
}

Tween Tweener::Start(TweenState tween) {
  NodeState* owner = tween.node.state();
  if (!owner) return {};
  const auto& started = running_.emplace_back(std::make_shared<TweenState>(std::move(tween)));
  std::erase_if(owner->tweens, [](const auto& old) { return old.expired(); });
  owner->tweens.push_back(started);
  return Tween(started);
}

void Tweener::Update(double step) {
  // A tween that a completion starts begins with the next frame.
  for (std::size_t i = 0, count = running_.size(); i < count; ++i) Advance(*running_[i], step);
  std::erase_if(running_, [](const auto& tween) { return tween->isOver; });
}

}  // namespace meja
