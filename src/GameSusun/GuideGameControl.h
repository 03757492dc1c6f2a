// The tip box that points a player to the group-tips prop the first time the arrangement panel
// opens for him. Once it has opened it never opens again for that player.
#pragma once

#include <string_view>

#include "GameBase/TableControl.h"

namespace meja::susun {

inline constexpr std::string_view kGuideGameKey = "GuideGameSusun";

class GuideGameControl {
 public:
  static constexpr double kTweenAfter = 1;

  GuideGameControl(Scope& owner, Node box);

  static bool IsOpenGuide();
  // Does nothing while the box is open.
  void New();
  void Close();
  bool IsOpen() const { return isOpen_; }

 private:
  Node box_;
  Node tips_;
  bool isOpen_ = false;
  Scope waiting_;
};

}  // namespace meja::susun
