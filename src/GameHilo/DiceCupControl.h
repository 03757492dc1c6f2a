// The dice cup: it shakes when a round starts and opens on the three dice of the result. One
// sequence runs at a time; a new one stops the last where it stands, so a result during the shake
// opens at once and a round start during the opening drops what was to follow it.
#pragma once

#include <array>
#include <functional>

#include "GameBase/TableControl.h"

namespace meja::dice {

// The cup's timings, from the call.
inline constexpr double kShakeSeconds = 5.1;
inline constexpr double kOpenSeconds = 4.5;

class DiceCupControl : public TableControl {
 public:
  DiceCupControl(TableCtrl& table, Node cup);

  void ShakeDiceCup(std::function<void()> shaken = {});
  // The dice show "point_" and their points; `opened` runs once they are shown.
  void OpenDiceCup(std::array<int, 3> points, std::function<void()> opened);
  // Stops the sequence under way, if any, and stands the cup upright again; its completion never
  // runs.
  void Stop();

 private:
  Task Shake(std::function<void()> shaken);
  Task Open(std::array<int, 3> points, std::function<void()> opened);
  void StandUpright();
  void OnClose() override { sequence_.Clear(); }

  Node cup_;
  std::array<Node, 3> dice_;
  Scope sequence_;
};

}  // namespace meja::dice
