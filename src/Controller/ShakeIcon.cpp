/*
 * Rocks an icon with six rotation tweens of 0.09 seconds, each delayed until the one before has
 * ended, 0.54 seconds in all.
 */
#include "Controller/ShakeIcon.h"

namespace meja {

void ShakeIcon(Node icon) {
  constexpr double kSwingSeconds = 0.09;
  constexpr double kSwings[] = {16, -16, 12, -12, 6, 0};
  icon.KillTweens();
  double delay = 0;
  for (const double degrees : kSwings) {
    icon.Rotation(kSwingSeconds, degrees).Delay(delay);
    delay += kSwingSeconds;
  }
}

}  // namespace meja
