#include "GameSlotMachines/OperateControl.h"

#include "GameSlotMachines/GameSlotConfig.h"

namespace meja::slot {

OperateControl::OperateControl(TableCtrl& table, Node layer, OperateHooks hooks)
    : TableControl(table), layer_(layer), hooks_(std::move(hooks)) {}

void OperateControl::InitBetValue(int step) {
  if (betStep_ == 0) SetBetValue(step);
}

void OperateControl::SetBetValue(int step) {
  betStep_ = step;
  if (hooks_.betChanged) hooks_.betChanged(GetBetValue());
}

int64_t OperateControl::GetBetValue() const {
  const auto& bets = SlotConfig().betValueList;
  if (betStep_ < 1 || betStep_ > static_cast<int>(bets.size())) return 0;
  return bets[betStep_ - 1];
}

void OperateControl::OnDecreaseBetClick() {}

void OperateControl::OnAddBetClick() {}

void OperateControl::SetSpinView(SpinStatus mode) { mode_ = mode; }

void OperateControl::ResetSpinView() {
  if (mode_ == SpinStatus::Auto) mode_ = SpinStatus::Normal;
}

void OperateControl::SetArrowsActive(bool /*isActive*/) {}

void OperateControl::PlaySpinAnim() {}

void OperateControl::AutoSpin() {}

Task OperateControl::IntoFreeSpin() {
  SetSpinView(SpinStatus::Free);
  co_return;
}

void OperateControl::SetLbFreeSpin(int /*count*/) {}

void OperateControl::UpdateFreeSpinTimes() {}

}  // namespace meja::slot
