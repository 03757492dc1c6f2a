// What a hand of the card-compare table asks of the seat it is bound to: the point board, the
// special-hand banner and where the special hand's cards lie under it.
#pragma once

#include <functional>
#include <string>

#include "Host/Scene/Geometry.h"

namespace meja::game4a {

class HandSeat {
 public:
  virtual ~HandSeat() = default;

  // The hand's point, and how far the board stands off, which grows with the hand's size.
  virtual void ShowBoardPoint(int point, double offset) = 0;
  // `done` runs once the banner has settled, when the hand lays its cards under it.
  virtual void ShowSpecialCard(std::string text, std::function<void()> done) = 0;
  // In the world.
  virtual Vec2 specialPos() const = 0;
};

}  // namespace meja::game4a
