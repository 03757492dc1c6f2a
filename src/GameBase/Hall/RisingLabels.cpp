#include "GameBase/Hall/RisingLabels.h"

namespace meja {
namespace {

constexpr double kFadeInSeconds = 0.5;
constexpr double kRiseSeconds = 1;
constexpr double kFadeOutSeconds = 0.7;
constexpr double kBubbleSeconds = 1.3;

}  // namespace

Tween RiseAndFade(Node label, Vec2 start, Vec2 top) {
  label.KillTweens();
  label.SetLocalPosition(start);
  label.SetAlpha(0);
  label.Alpha(kFadeInSeconds, 1);
  label.Alpha(kFadeOutSeconds, 0).Delay(kRiseSeconds);
  return label.Move(kRiseSeconds, top);
}

void RiseBubble(Scope& scope, Node bubble, Vec2 rest, Vec2 top, std::function<void()> done) {
  scope.Clear();
  bubble.KillTweens();
  bubble.SetLocalPosition(rest);
  bubble.SetActive(true);
  bubble.Move(kBubbleSeconds, top).Then(scope, [bubble, rest, done = std::move(done)] {
    bubble.SetLocalPosition(rest);
    bubble.SetActive(false);
    if (done) done();
  });
}

}  // namespace meja
