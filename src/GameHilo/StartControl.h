// The start banner, which sweeps across the table as a round starts.
#pragma once

#include <array>

#include "GameBase/TableControl.h"

namespace meja::dice {

inline constexpr double kBannerSeconds = 1.48;

class StartControl : public TableControl {
 public:
  StartControl(TableCtrl& table, Node banner);

  // Starts the banner over.
  void ShowTips();

 private:
  Task Play();
  void Reset();
  void OnClose() override;

  Node banner_;
  Node topLight_;
  Node bottomLight_;
  Node backLeft_;
  Node backRight_;
  Node label_;
  Node moveLight_;
  Node leftLight_;
  Node rightLight_;
  Scope sequence_;
};

}  // namespace meja::dice
