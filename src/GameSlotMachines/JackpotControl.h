// The three jackpot labels above the reels: the monster pool and the fixed mini and mega jackpots,
// all scaled to the player's bet.
#pragma once

#include <cstdint>
#include <functional>

#include "GameBase/TableControl.h"

namespace meja::slot {

class JackpotControl : public TableControl {
 public:
  // `bet` gives the player's current bet.
  JackpotControl(TableCtrl& table, Node layer, std::function<int64_t()> bet);

  // The labels for a bet.
  void SetJackpot(int64_t bet);
  // The room's monster pool now.
  void SetMonsterJackpot(int64_t pot);

 private:
  Node layer_;
  std::function<int64_t()> bet_;
  int64_t monsterPot_ = 0;
};

}  // namespace meja::slot
