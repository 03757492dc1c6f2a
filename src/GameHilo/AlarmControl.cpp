/*
 * Subtracts the elapsed time on each tick and passes what is left to the label and the finger.
 * Stopping is also the reset to idle, shared by the constructor, the expiry and outside callers.
 */
#include "GameHilo/AlarmControl.h"

#include <cmath>

#include "Common/SoundName.h"
#include "GameHilo/FingerControl.h"
#include "Host/Scene/SoundManager.h"

namespace meja::dice {
namespace {

constexpr double kShakeFrom = 5;

}  // namespace

AlarmControl::AlarmControl(TableCtrl& table, Node alarm, FingerControl& finger)
    : TableControl(table), alarm_(alarm), label_(alarm.Child("LbTime")), finger_(finger) {
  StopCountdown();
}

void AlarmControl::StartCountdown(double seconds) {
  left_ = seconds;
  // A second ticking callback would subtract the elapsed time twice, so only a stopped clock
  // registers one.
  if (!std::exchange(isRunning_, true)) {
    alarm_.SetActive(true);
    ticking_.Every(0, [this](double elapsed) { Update(elapsed); });
  }
  finger_.StartCountdown(seconds);
}

void AlarmControl::Update(double elapsed) {
  left_ -= elapsed;
  if (left_ <= 0) return StopCountdown();
  // Rounds down, so 4.7 seconds left reads 4 and the last second reads 0.
  label_.SetLabel(std::to_string(static_cast<int64_t>(std::floor(left_))));
  if (left_ <= kShakeFrom && !std::exchange(hasShaken_, true)) {
    alarm_.PlayAnimation("shake");
    soundMgr().PlayEffect(SoundName::Countdown);
  }
  finger_.UpdateCountdown(left_);
}

void AlarmControl::StopCountdown() {
  left_ = 0;
  label_.SetLabel("0");
  isRunning_ = false;
  hasShaken_ = false;
  alarm_.StopAnimation("shake");
  alarm_.SetActive(false);
  ticking_.Clear();
}

}  // namespace meja::dice
