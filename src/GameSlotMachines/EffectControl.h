// The slot room's large effects: the big-win show with its counting amount, the five of a kind,
// the entry into free spins, and the effects at another player's seat when he wins a jackpot.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "GameBase/TableControl.h"

namespace meja::slot {

class EffectControl : public TableControl {
 public:
  // `shake` shakes the whole room.
  EffectControl(TableCtrl& table, Node layer, std::function<void()> shake);

  void PlayFiveHitAnim();
  void PlayIntoFreeSpinAnim();
  // The big-win show, which plays only for a win that is big for its stake, and returns when it is
  // over.
  Task PlayBigWinAnim(int64_t bet, int64_t totalWin, std::optional<int64_t> monsterWin);
  void PlayOthersMonsterPotAnim(Vec2 seat, int64_t amount);
  void PlayOthersGoldPotAnim(Vec2 seat);

 private:
  Node layer_;
  std::function<void()> shake_;
};

}  // namespace meja::slot
