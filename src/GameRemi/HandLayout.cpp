/*
 * Computes card positions from place, count and slot alone, without any state.
 */
#include "GameRemi/HandLayout.h"

namespace meja::remi {
namespace {

constexpr double kOwnStep = 56;
constexpr double kFanStep = 10;  // Degrees.
constexpr double kFanRadius = 100;
constexpr double kOwnRevealStep = 60;
constexpr double kRevealStep = 30;
constexpr double kTopRevealDrop = 100;
constexpr double kSideRevealGap = 35;

}  // namespace

SlotPose SlotAt(int place, int count, int slot) {
  // The row is centred on 0: three cards lie at -56, 0 and 56.
  if (place == kBottom) return {{-(count - 1) * kOwnStep / 2 + (slot - 1) * kOwnStep, 0}, 0};
  // Half the spread centres the fan on its seat's direction: three cards at the left get half = 10
  // and the angles -80, -90 and -100.
  const double half = (count - 1) * kFanStep / 2;
  const double turn = (slot - 1) * kFanStep;
  double angle = 0;
  if (place == kLeft) angle = (half - 90) - turn;
  if (place == kRight) angle = (90 - half) + turn;
  if (place == kTop) angle = (half - 180) - turn;
  return {UpTurnedBy(angle) * kFanRadius, angle};
}

Vec2 RevealStart(int place) { return {0, place == kTop ? -kTopRevealDrop : 0}; }

Vec2 RevealAt(int place, int count, int slot) {
  switch (place) {
    case kLeft:
      return {kRevealStep * slot + kSideRevealGap, 0};
    case kRight:
      // Counted back from the last slot, so the row still reads left to right: three cards lie at
      // -125, -95 and -65.
      return {-kRevealStep * (count - slot + 1) - kSideRevealGap, 0};
    case kTop:
      return {-(count - 1) * kRevealStep / 2 + (slot - 1) * kRevealStep, -kTopRevealDrop};
    default:
      return {-(count - 1) * kOwnRevealStep / 2 + (slot - 1) * kOwnRevealStep, 0};
  }
}

}  // namespace meja::remi
