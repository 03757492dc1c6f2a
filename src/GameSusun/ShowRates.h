// How fast each step of the show after a game runs. The server names the step that the show begins
// at: the steps before it were already seen, and pass at one hundredth of their time; that step and
// the rest run at full time.
#pragma once

#include "Net/Proto/RoomServerSusun.pb.h"

namespace meja::susun {

inline constexpr double kPassedStepRate = 0.01;

// The rate of one step (`VS_PROCESS_BUST_FLUSH` to `VS_PROCESS_MONEY_FLUSH`) when the show begins
// at `calcuProcess`. Nothing below the first step, nothing at all, or something past the last runs
// everything that is left at full time.
constexpr double StepRate(int step, int calcuProcess) {
  return calcuProcess <= step ? 1 : kPassedStepRate;
}

// The rates that the show needs, each of its step.
struct ShowRates {
  double bust = 1;     // The opening banner and the busts.
  double group1 = 1;   // The front row.
  double group2 = 1;   // The middle row.
  double group3 = 1;   // The back row.
  double shot = 1;     // The shots and the all-shot.
  double special = 1;  // The special hands.

  static constexpr ShowRates From(int calcuProcess) {
    return {.bust = StepRate(VS_PROCESS_BUST_FLUSH, calcuProcess),
            .group1 = StepRate(VS_PROCESS_GROUP1, calcuProcess),
            .group2 = StepRate(VS_PROCESS_GROUP2, calcuProcess),
            .group3 = StepRate(VS_PROCESS_GROUP3, calcuProcess),
            .shot = StepRate(VS_PROCESS_SHOT, calcuProcess),
            .special = StepRate(VS_PROCESS_SPECIAL, calcuProcess)};
  }
};

}  // namespace meja::susun
