/*
 * Keeps the effect layer and the room's shake callback, while the play methods return at once
 * without drawing.
 */
#include "GameSlotMachines/EffectControl.h"

namespace meja::slot {

EffectControl::EffectControl(TableCtrl& table, Node layer, std::function<void()> shake)
    : TableControl(table), layer_(layer), shake_(std::move(shake)) {}

void EffectControl::PlayFiveHitAnim() {}

void EffectControl::PlayIntoFreeSpinAnim() {}

Task EffectControl::PlayBigWinAnim(int64_t /*bet*/, int64_t /*totalWin*/,
                                   std::optional<int64_t> /*monsterWin*/) {
  // This makes the body a coroutine, so the caller can await it and goes straight on.
  co_return;
}

void EffectControl::PlayOthersMonsterPotAnim(Vec2 /*seat*/, int64_t /*amount*/) {}

void EffectControl::PlayOthersGoldPotAnim(Vec2 /*seat*/) {}

}  // namespace meja::slot
