#include "GameSlotMachines/MainAreaControl.h"

namespace meja::slot {

MainAreaControl::MainAreaControl(TableCtrl& table, Node layer)
    : TableControl(table), layer_(layer) {}

void MainAreaControl::Reset(bool /*clearSticky*/) {}

Task MainAreaControl::PlayScrollAnim(bool /*freeSpin*/) { co_return; }

Task MainAreaControl::StopAnimAndUpdateData(std::vector<SlotCell> /*cells*/,
                                            std::vector<HitLine> /*lines*/) {
  co_return;
}

bool MainAreaControl::HasFiveHit() const { return false; }

Task MainAreaControl::PlayWildAnim() { co_return; }

Task MainAreaControl::PlayHitItemAnim(bool /*once*/) { co_return; }

void MainAreaControl::UpdateFreeSpinView() {}

Task MainAreaControl::PlayFreeSpinResultAnim() { co_return; }

void MainAreaControl::SetLastWinMoney(int64_t /*from*/, int64_t /*to*/, double /*seconds*/) {}

}  // namespace meja::slot
