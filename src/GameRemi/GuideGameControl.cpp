/*
 * Runs the hint's two timers in one scope, so that one clear cancels both, and keeps in the
 * player's cache whether the hint is still wanted.
 */
#include "GameRemi/GuideGameControl.h"

#include "Common/PlayerCache.h"

namespace meja::remi {
namespace {

constexpr double kShowAfter = 5;
constexpr double kHideAfter = 12;

}  // namespace

GuideGameControl::GuideGameControl(TableCtrl& table, Node guideLayer)
    : TableControl(table),
      icon_(guideLayer.Child("GuideIcon")),
      wanted_(Cache().GetValue(kGuideKey) != "0") {
  icon_.SetActive(false);
}

void GuideGameControl::StartCountdown() {
  if (!wanted_) return;
  // Drops the timers of an earlier start, whose hide would otherwise cut the new count short.
  Stop();
  counting_.After(kShowAfter, [this] { icon_.SetActive(true); });
  counting_.After(kHideAfter, [this] { Stop(); });
}

void GuideGameControl::StopCountdown() {
  if (wanted_) Stop();
}

void GuideGameControl::StopGuideGame() {
  if (!wanted_) return;
  Stop();
  wanted_ = false;
  Cache().SetValue(kGuideKey, "0");
}

void GuideGameControl::Stop() {
  counting_.Clear();
  icon_.SetActive(false);
}

}  // namespace meja::remi
