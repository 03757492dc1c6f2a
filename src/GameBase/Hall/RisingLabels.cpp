/*
 * Animates labels that rise from a resting place, shifting them sideways first so that they stay
 * within the stage's width. Both animations take their shift from KeptOnStage at the starting
 * point and apply it to the top as well, so the path keeps its shape. A new run kills the label's
 * earlier tweens.
 */
#include "GameBase/Hall/RisingLabels.h"

#include <algorithm>

#include "Host/Scene/Geometry.h"

namespace meja {
namespace {

constexpr double kFadeInSeconds = 0.5;
constexpr double kRiseSeconds = 1;
constexpr double kFadeOutSeconds = 0.7;
constexpr double kBubbleSeconds = 1.3;
constexpr double kStageMargin = 6;

}  // namespace

Vec2 KeptOnStage(Node label, Vec2 local) {
  const Node parent = label.Parent();
  if (!label || !parent) return local;
  const Vec2 centre = parent.ToWorld(local);
  const double half = label.Size().x / 2;
  // The world's origin is the stage's centre.
  const double most = kStageSize.x / 2 - kStageMargin - half;
  // A label too wide for the stage is centred, as std::clamp needs its lower bound not to exceed
  // the upper.
  if (most < 0) return parent.ToLocal({0, centre.y});
  const double least = -most;
  return parent.ToLocal({std::clamp(centre.x, least, most), centre.y});
}

Tween RiseAndFade(Node label, Vec2 start, Vec2 top) {
  label.KillTweens();
  const Vec2 shift = KeptOnStage(label, start) - start;
  start = start + shift;
  top = top + shift;
  label.SetLocalPosition(start);
  label.SetAlpha(0);
  label.Alpha(kFadeInSeconds, 1);
  // Full at 0.5 s, the label starts to fade at 1 s and is gone at 1.7 s. The returned rise ends at
  // 1 s, before the fade does.
  label.Alpha(kFadeOutSeconds, 0).Delay(kRiseSeconds);
  return label.Move(kRiseSeconds, top);
}

void RiseBubble(Scope& scope, Node bubble, Vec2 rest, Vec2 top, std::function<void()> done) {
  // Drops the ending of an earlier run, which would hide the bubble in the middle of this one.
  // That run's `done` is then not called.
  scope.Clear();
  bubble.KillTweens();
  const Vec2 shift = KeptOnStage(bubble, rest) - rest;
  top = top + shift;
  bubble.SetLocalPosition(rest + shift);
  bubble.SetActive(true);
  bubble.Move(kBubbleSeconds, top).Then(scope, [bubble, rest, done = std::move(done)] {
    bubble.SetLocalPosition(rest);
    bubble.SetActive(false);
    if (done) done();
  });
}

}  // namespace meja
