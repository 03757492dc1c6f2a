// Where the cards of a Remi hand lie: the player's row at the bottom, the fans of the other three
// seats, and the open rows at the end of a hand. Positions are in the hand anchor's space, from
// the hand's centre; slots count from 1.
#pragma once

#include "Host/Scene/Geometry.h"

namespace meja::remi {

// Screen places, as the seats turn them: the player's own is at the bottom.
enum HandPlace { kBottom = 0, kLeft = 1, kTop = 2, kRight = 3 };
inline constexpr int kHandPlaces = 4;

struct SlotPose {
  Vec2 point;
  double tilt = 0;  // Degrees, anticlockwise.

  bool operator==(const SlotPose&) const = default;
};

// The resting place of a slot in a hand of `count` cards.
SlotPose SlotAt(int place, int count, int slot);
// Where the cards of a hand gather to turn over at the end.
Vec2 RevealStart(int place);
// Where slot `slot` of an open hand of `count` cards lies.
Vec2 RevealAt(int place, int count, int slot);

}  // namespace meja::remi
