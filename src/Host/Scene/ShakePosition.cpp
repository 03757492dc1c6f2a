#include "Host/Scene/ShakePosition.h"

#include <cmath>
#include <numbers>

namespace meja {
namespace {

// Swings over the whole shake, unlike on the two axes so that it never looks like a line.
constexpr double kSwingsAcross = 9;
constexpr double kSwingsUpAndDown = 7;

}  // namespace

Tween ShakePosition(Scope& scope, Node node, double seconds, Vec2 strength) {
  if (!node) return {};
  const Vec2 home = node.LocalPosition();
  return node
      .Animate(seconds, scope,
               [node, home, strength](double t) {
                 const double turn = 2 * std::numbers::pi * t;
                 const double left = 1 - t;
                 node.SetLocalPosition(
                     home + Vec2{strength.x * left * std::sin(turn * kSwingsAcross),
                                 strength.y * left * std::sin(turn * kSwingsUpAndDown + 1)});
               })
      .Ease(Easing::Linear);
}

}  // namespace meja
