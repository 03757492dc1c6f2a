// The three jackpot labels over the reels: the shared monster pot, and the fixed mini and mega
// jackpots, each scaled to the player's bet. They count to a new bet's values quickly, and to a new
// monster pot slowly, so that the player sees the pot grow.
#pragma once

#include <cstdint>
#include <functional>

#include "GameBase/TableControl.h"

namespace meja::slot {

class JackpotControl : public TableControl {
 public:
  static constexpr double kBetCountSeconds = 0.3;
  static constexpr double kPotCountSeconds = 3;

  // The layer holds "LbMonsterJackpot", "LbMiniJackpot" and "LbMegaJackpot". `bet` gives the
  // player's current bet.
  JackpotControl(TableCtrl& table, Node layer, std::function<int64_t()> bet);

  // At every change of the bet.
  void SetJackpot(int64_t bet);
  // The server's latest monster pot, at a sync, a spin answer or the room's broadcast.
  void SetMonsterJackpot(int64_t pot);
  int64_t MonsterPot() const { return pot_; }

 private:
  void CountTo(Node label, int64_t amount, double seconds);
  void OnClose() override;

  std::function<int64_t()> bet_;
  Node monster_;
  Node mini_;
  Node mega_;
  int64_t pot_ = 0;
};

}  // namespace meja::slot
