// How fast each step of the show after a Susun game runs. The server names the step at which the
// show begins; a player who arrives in the middle of it sees the earlier steps pass at a hundredth
// of their time, without their explosions, guns and banners.
#pragma once

#include <array>

namespace meja::susun {

// A step that the show runs in full.
inline constexpr double kFullRate = 1;
// A step that the server has already passed.
inline constexpr double kPassedRate = 0.01;

struct ShowRates {
  double bust = kFullRate;  // The opening banner and the bust step.
  std::array<double, 3> rows = {kFullRate, kFullRate, kFullRate};  // Front, middle, back.
  double shot = kFullRate;     // The shots, the all-shot and the pause after them.
  double special = kFullRate;  // The special hands and the pause before them.
};

// From the game-over push's step: 0 or 1 runs everything in full, 7 only the chips.
ShowRates GetCalcuRate(int calcuProcess);

// Whether a step shows its animations, which only a step run in full does.
inline bool IsFull(double rate) { return rate >= kFullRate; }

}  // namespace meja::susun
