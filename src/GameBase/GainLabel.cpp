/*
 * Lets the gain fade in while it climbs for one second, then fades it out and hides it.
 */
#include "GameBase/GainLabel.h"

#include "Common/Functions.h"

namespace meja {
namespace {

constexpr Vec2 kRise{0, 80};
constexpr double kRiseSeconds = 1;
constexpr double kFadeInSeconds = 0.5;
constexpr double kFadeOutSeconds = 0.2;

}  // namespace

void ShowGain(Scope& scope, Node label, int64_t amount) {
  // Otherwise the fade-out of an earlier gain could cut the new one short.
  label.KillTweens();
  label.SetLabel("+" + numberFormat(amount));
  label.SetAlpha(0);
  label.SetLocalPosition({});
  label.Alpha(kFadeInSeconds, 1);
  label.Move(kRiseSeconds, kRise);
  label.Alpha(kFadeOutSeconds, 0).Delay(kRiseSeconds).Then(scope, [label] {
    label.SetActive(false);
  });
}

}  // namespace meja
