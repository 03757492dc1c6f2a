// The betting alarm clock: it counts the betting seconds down, shakes and sounds as the last five
// begin, and keeps the tutorial finger in step.
#pragma once

#include "GameBase/TableControl.h"

namespace meja::dice {

class FingerControl;

class AlarmControl : public TableControl {
 public:
  AlarmControl(TableCtrl& table, Node alarm, FingerControl& finger);

  // While it runs, only the time left is replaced.
  void StartCountdown(double seconds);
  void StopCountdown();
  bool IsRunning() const { return isRunning_; }

 private:
  void Update(double elapsed);

  Node alarm_;
  Node label_;
  FingerControl& finger_;
  double left_ = 0;
  bool isRunning_ = false;
  bool hasShaken_ = false;
  Scope ticking_;
};

}  // namespace meja::dice
