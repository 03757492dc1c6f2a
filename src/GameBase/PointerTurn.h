// The pointer in the middle of a table that turns to the seat whose turn it is.
#pragma once

#include <cmath>
#include <numbers>

#include "Host/Scene/Node.h"

namespace meja {

// Shows the pointer and turns it over `seconds` to face `at`, a point of its parent's space seen
// from the pointer, the shorter way round: a round of turns never spins it backwards past the
// seats. It scales to `scale` meanwhile.
inline void TurnPointerTo(Node pointer, Vec2 at, double seconds, double scale) {
  constexpr double kFullTurn = 360;
  const double angle = std::atan2(at.y, at.x) * kFullTurn / (2 * std::numbers::pi);
  const double now = pointer.Rotation();
  pointer.KillTweens();
  pointer.SetActive(true);
  pointer.Rotation(seconds, now + std::remainder(angle - now, kFullTurn));
  pointer.Scale(seconds, scale);
}

}  // namespace meja
