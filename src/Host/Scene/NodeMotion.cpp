// The tweens, authored animations and timers of a widget. A move shows its widget only at the
// start, so one that is hidden on its way stays hidden.
#include <cmath>

#include "Host/Scene/Internal/Stage.h"
#include "Host/Scene/Internal/Tweener.h"

namespace meja {
namespace {

// How much of a turn has passed at each stage of its timer.
constexpr std::pair<double, Node::TimerStage> kTimerStages[] = {
    {0.6, Node::TimerStage::Urge},
    {0.7, Node::TimerStage::StartShaking},
    {1.0, Node::TimerStage::StopShaking},
};

Tween Start(Node node, double seconds, std::function<TweenState::Step()> begin) {
  return Module<Tweener>().Start({.node = node, .seconds = seconds, .begin = std::move(begin)});
}

// Tweens from what `read` gives at the start to the target.
template <class Value, class Read, class Write>
Tween StartTo(Node node, double seconds, Value target, Read read, Write write) {
  return Start(node, seconds, [=]() -> TweenState::Step {
    // `from` is read when the tween begins, not when it is asked for. At t = 1 the target itself
    // is written, so no rounding is left in the resting value; before that, 2 to 10 at t = 0.25
    // gives 4.
    return [=, from = read()](double t) { write(t == 1 ? target : from + (target - from) * t); };
  });
}

// Progress is a share of the whole length, so the pace is even over legs of unequal length. With
// legs of 3 and 1, progress 0.9 leaves 3.6 to walk: 3 use up the first leg and 0.6 leads into the
// second. `points` must not be empty.
Vec2 AlongPath(const std::vector<Vec2>& points, double progress) {
  const auto legLength = [&](std::size_t i) {
    return std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
  };
  double remaining = 0;
  for (std::size_t i = 1; i < points.size(); ++i) remaining += legLength(i) * progress;
  // At progress 1 the walk is skipped and the last point returned as it is, since the rounded sum
  // of the legs could stop just short of it.
  for (std::size_t i = 1; i < points.size() && progress < 1; ++i) {
    const double leg = legLength(i);
    // Being strict, the comparison passes over a leg of no length when nothing remains, and so
    // avoids dividing 0 by 0.
    if (remaining < leg) return points[i - 1] + (points[i] - points[i - 1]) * (remaining / leg);
    remaining -= leg;
  }
  return points.back();
}

// A window whose item has no `openness` opens and closes by its scale instead.
const char* WindowProperty(Node node) {
  return node && node.state()->item->property("openness").isValid() ? "openness" : "scale";
}

// Searches direct children only. The type is checked by class name, which needs no header for Qt
// Quick's animation class.
QObject* FindAnimation(Node node, std::string_view clip) {
  if (!node) return nullptr;
  const QString name = ToQt(clip);
  for (QObject* child : node.state()->item->children()) {
    if (child->objectName() == name && child->inherits("QQuickAbstractAnimation")) return child;
  }
  return nullptr;
}

}  // namespace

Tween Node::Move(double seconds, Vec2 local) const {
  const Node node = *this;
  SetActive(true);
  return StartTo(
      node, seconds, local, [node] { return node.LocalPosition(); },
      [node](Vec2 position) { node.state()->Place(position); });
}

Tween Node::MoveWorld(double seconds, Vec2 world) const {
  // The target is converted once, at the call, so a parent that moves meanwhile takes the target
  // along with it.
  return Move(seconds, Parent().ToLocal(world));
}

Tween Node::MovePath(double seconds, std::vector<Vec2> localPoints) const {
  SetActive(true);
  return Start(*this, seconds,
               [node = *this, points = std::move(localPoints)]() mutable -> TweenState::Step {
                 // The path begins where the widget stands when the tween begins. This also means
                 // AlongPath has at least one point, even for an empty list.
                 points.insert(points.begin(), node.LocalPosition());
                 return [node, points](double t) { node.state()->Place(AlongPath(points, t)); };
               })
      .Ease(Easing::Linear);
}

Tween Node::Scale(double seconds, double scale) const { return Animate(seconds, "scale", scale); }
Tween Node::Alpha(double seconds, double alpha) const { return Animate(seconds, "opacity", alpha); }

Tween Node::Rotation(double seconds, double degrees) const {
  // Qt Quick turns clockwise for positive angles; the minus makes positive `degrees` turn
  // counter-clockwise.
  return Animate(seconds, "rotation", -degrees);
}

Tween Node::Flip(double seconds, Vec2 degrees) const {
  const Node node = *this;
  return StartTo(
      node, seconds, degrees, [node] { return node.state()->flipDegrees; },
      [node](Vec2 turn) { node.SetFlip(turn); });
}

Tween Node::Animate(double seconds, const char* numberProperty, double value) const {
  const Node node = *this;
  // Copied, because the tween may outlive the text that the pointer refers to.
  const std::string name = numberProperty;
  return StartTo(
      node, seconds, value, [node, name] { return node.Get(name.c_str()).Number(); },
      [node, name](double now) { node.state()->Write(name.c_str(), now); });
}

Tween Node::Animate(double seconds, Scope& scope, std::function<void(double)> step) const {
  const Callback<double> scoped(scope, std::move(step));
  // There is no start value to read here, so `step` gets the progress itself, not a value between
  // two ends.
  return Start(*this, seconds, [scoped] { return scoped; });
}

Tween Node::ShowWindow(double seconds) const {
  SetActive(true);
  // Must come before Animate, which starts from the value it finds. With no time to run the window
  // is put at 1 straight away, so it does not flash up closed.
  Set(WindowProperty(*this), seconds > 0 ? 0 : 1);
  return Animate(seconds, WindowProperty(*this), 1).Ease(Easing::OutBack);
}

Tween Node::CloseWindow(double seconds) const {
  return Animate(seconds, WindowProperty(*this), 0).Ease(Easing::InQuad);
}

void Node::KillTweens() const {
  if (!*this) return;
  // The list is emptied before the loop, so a tween that is started or killed in answer to a Kill
  // cannot change the list being walked.
  for (const auto& tween : std::exchange(state_->tweens, {})) Tween(tween).Kill();
}

Tween Node::PlayAnimation(std::string_view clip) const {
  SetActive(true);
  // The item may be destroyed while the clip plays; the pointer then turns null and `isBusy`
  // answers false.
  const QPointer<QObject> animation = FindAnimation(*this, clip);
  // Kills the tween of an earlier play, which would otherwise find the restarted animation running
  // and stay busy with it.
  StopAnimation(clip);
  if (animation) QMetaObject::invokeMethod(animation, "restart");
  const auto isBusy = [animation] { return animation && animation->property("running").toBool(); };
  // Has no length of its own: it lasts as long as the animation reports that it is running. A clip
  // that is not found is never busy.
  const Tween playing = Module<Tweener>().Start({.node = *this, .isBusy = isBusy});
  if (*this) state_->clips[std::string(clip)] = playing;
  return playing;
}

void Node::StopAnimation(std::string_view clip) const {
  if (!*this) return;
  state_->clips[std::string(clip)].Kill();
  if (QObject* animation = FindAnimation(*this, clip)) QMetaObject::invokeMethod(animation, "stop");
}

void Node::PlayFillProgress(double seconds) const {
  Scope unused;
  PlayFillProgress(seconds, unused, {});
}

void Node::PlayFillProgress(double seconds, Scope& scope,
                            std::function<void(TimerStage)> stage) const {
  if (!*this) return;
  // The old timer goes first, or it would keep writing its own value over the full one set next.
  state_->timer.Kill();
  SetValue(1);
  SetActive(true);
  // `next` is the first stage not yet reported, so each is reported once and in order. A slow
  // frame that takes t from 0.55 to 0.75 reports Urge and StartShaking in the same step.
  const auto step = [node = *this, report = Callback<TimerStage>(scope, std::move(stage)),
                     next = std::begin(kTimerStages)](double t) mutable {
    node.SetValue(1 - t);
    while (next != std::end(kTimerStages) && t >= next->first) report((next++)->second);
  };
  state_->timer = Start(*this, seconds, [step] { return step; }).Ease(Easing::Linear);
}

void Node::StopFillSprite() const {
  if (*this) state_->timer.Kill();
  SetActive(false);
}

Tween Node::PlayFillAmount(double seconds) const {
  if (!*this) return {};
  state_->timer.Kill();
  SetValue(0);
  SetActive(true);
  // Shares the `timer` slot with PlayFillProgress, so starting either replaces the other and
  // StopFillSprite ends both.
  return state_->timer = Animate(seconds, "value", 1).Ease(Easing::Linear);
}

Tween Node::ScrollTo(double seconds, Vec2 offset) const {
  const Node node = *this;
  return StartTo(
      node, seconds, offset, [node] { return node.ScrollOffset(); },
      [node](Vec2 now) { node.SetScrollOffset(now); });
}

}  // namespace meja
