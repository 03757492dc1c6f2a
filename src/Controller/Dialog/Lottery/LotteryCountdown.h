// The countdowns of the lottery's screens: the real seconds left and the whole second last shown,
// and the one per-frame tick that runs them.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "Host/Runtime/Scope.h"

namespace meja::lottery {

class Countdown {
 public:
  Countdown() = default;
  explicit Countdown(double seconds) : remaining_(seconds) {}

  // Takes the time off. True when the whole second left is not the one last shown; it then
  // counts as shown. A label is rewritten only then.
  bool Run(double elapsed);
  double remaining() const { return remaining_; }
  bool IsOver() const { return remaining_ <= 0; }

 private:
  double remaining_ = 0;
  std::optional<int64_t> shown_;
};

// Calls its tick every frame with the time since the frame before. A phone stops the frames while
// the app is in the background, so the first frame after the app comes back also carries the
// time spent away that no frame counted.
class CountdownClock {
 public:
  using Tick = std::function<void(double elapsed)>;

  // Replaces a running tick.
  void Start(Tick tick);
  void Stop();
  bool IsRunning() const { return running_; }

 private:
  void OnPause();
  void OnResume();

  Scope ticks_;
  bool running_ = false;
  std::optional<int64_t> pausedAtMs_;
  double pausedAtGameTime_ = 0;
  double owed_ = 0;
};

}  // namespace meja::lottery
