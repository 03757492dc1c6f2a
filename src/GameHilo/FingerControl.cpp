/*
 * Runs the hint as a one-way pass through the stages Waiting, Showing and Over, driven by the
 * remaining time given to UpdateCountdown. StartCountdown has to come first, as it records the
 * time from which the elapsed seconds are counted. Once isDone_ is set, by the cached mark or by
 * StopPlay, both calls return at once.
 */
#include "GameHilo/FingerControl.h"

#include "Common/PlayerCache.h"

namespace meja::dice {
namespace {

// A betting shorter than this gets no hint.
constexpr double kLeastBetting = 10;
constexpr double kShowAfter = 3;
constexpr double kHideAfter = 8;

}  // namespace

FingerControl::FingerControl(TableCtrl& table, Node finger)
    : TableControl(table),
      finger_(finger),
      hand_(finger.Child("Finger")),
      label_(finger.Child("PromptLabel")),
      circle_(finger.Child("ClickCircle")),
      isDone_(Cache().GetCache(kPlayedKey).Text() == "1") {
  finger_.SetActive(false);
}

void FingerControl::StartCountdown(double seconds) {
  if (isDone_ || seconds < kLeastBetting) return;
  stage_ = Stage::Waiting;
  start_ = seconds;
}

void FingerControl::UpdateCountdown(double remaining) {
  if (isDone_) return;
  const double elapsed = start_ - remaining;
  // With a start of 15, the hand appears once remaining drops below 12 and goes once it drops
  // below 7.
  if (stage_ == Stage::Waiting && elapsed > kShowAfter) {
    stage_ = Stage::Showing;
    finger_.SetActive(true);
    hand_.PlayAnimation("point").Then(scope(), [this] {
      label_.SetActive(true);
      circle_.SetActive(true);
      hand_.PlayAnimation("tap");
    });
  } else if (stage_ == Stage::Showing && elapsed > kHideAfter) {
    stage_ = Stage::Over;
    hand_.KillTweens();
    hand_.StopAnimation("point");
    hand_.StopAnimation("tap");
    for (const Node& part : {label_, circle_, finger_}) part.SetActive(false);
  }
}

void FingerControl::StopPlay() {
  // exchange returns the old flag, so the cache is written at most once per control.
  if (std::exchange(isDone_, true)) return;
  finger_.SetActive(false);
  Cache().SetCache(kPlayedKey, "1");
  Cache().Save(kPlayedKey);
}

void FingerControl::OnClose() { finger_.SetActive(false); }

}  // namespace meja::dice
