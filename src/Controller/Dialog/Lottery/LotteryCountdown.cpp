/*
 * Counts seconds down and feeds the counting from a per-frame tick. On resume, the clock compares
 * real time with game time and hands the difference to the next tick once.
 */
#include "Controller/Dialog/Lottery/LotteryCountdown.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Common/EventMessage.h"
#include "Host/Runtime/Client.h"
#include "Host/Runtime/Clock.h"
#include "Host/Runtime/Scheduler.h"

namespace meja::lottery {

// From 2.5, taking 0.4 leaves 2.1 and shows 2; 0.2 more leaves 1.9 and shows 1. Below zero the
// shown value stays 0.
bool Countdown::Run(double elapsed) {
  remaining_ -= elapsed;
  const auto whole = static_cast<int64_t>(std::floor(std::max(remaining_, 0.0)));
  if (shown_ == whole) return false;
  shown_ = whole;
  return true;
}

void CountdownClock::Start(Tick tick) {
  Stop();
  running_ = true;
  ticks_.Every(0, [this, tick = std::move(tick)](double elapsed) {
    tick(elapsed + std::exchange(owed_, 0.0));
  });
  Bus().Listen(ticks_, EventMessage::Game_Pause, [this] { OnPause(); });
  Bus().Listen(ticks_, EventMessage::Game_Resume, [this] { OnResume(); });
}

void CountdownClock::Stop() {
  ticks_.Clear();
  running_ = false;
  pausedAtMs_.reset();
  owed_ = 0;
}

void CountdownClock::OnPause() {
  pausedAtMs_ = Module<Clock>().UnixMilliseconds();
  pausedAtGameTime_ = GameTime();
}

void CountdownClock::OnResume() {
  if (!pausedAtMs_) return;
  const double away = static_cast<double>(Module<Clock>().UnixMilliseconds() - *pausedAtMs_) / 1000;
  const double counted = GameTime() - pausedAtGameTime_;
  // After 60 real seconds of which game time counted 2, 58 are owed.
  owed_ += std::max(0.0, away - counted);
  pausedAtMs_.reset();
}

}  // namespace meja::lottery
