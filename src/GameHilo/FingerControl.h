// The tutorial finger: until the player's first bet on this device, in either dice game, a hand
// points at the bet table from the fourth to the ninth second of each betting of ten seconds or
// more.
#pragma once

#include "GameBase/TableControl.h"

namespace meja::dice {

// The device's mark, kept for every player alike: "1" once the player has bet.
inline constexpr std::string_view kPlayedKey = "IsPlayed";

class FingerControl : public TableControl {
 public:
  FingerControl(TableCtrl& table, Node finger);

  // The betting starts, or its time is replaced.
  void StartCountdown(double seconds);
  void UpdateCountdown(double remaining);
  // The player has bet: the hint is done for good.
  void StopPlay();

 private:
  enum class Stage { Waiting = 1, Showing = 2, Over = 3 };

  void OnClose() override;

  Node finger_;
  Node hand_;
  Node label_;
  Node circle_;
  bool isDone_ = false;
  Stage stage_ = Stage::Waiting;
  double start_ = 0;
};

}  // namespace meja::dice
