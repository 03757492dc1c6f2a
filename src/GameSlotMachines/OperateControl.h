// The slot room's bet and spin controls: the bet steps with wrap-around, the spin button in its
// three modes, a long press into automatic spinning, and the free-spin counter. It sends nothing
// itself: every spin goes through the room, which refuses it unless the room is idle.
#pragma once

#include <cstdint>
#include <functional>

#include "GameBase/TableControl.h"
#include "GameSlotMachines/SpinResult.h"

namespace meja::slot {

enum class SpinStatus { Normal = 1, Auto = 2, Free = 3 };

struct OperateHooks {
  // Asks the room for a spin.
  std::function<void(int64_t stake, SpinType type)> spin;
  // The bet has changed, at the sync's first step too.
  std::function<void(int64_t bet)> betChanged;
};

class OperateControl : public TableControl {
 public:
  OperateControl(TableCtrl& table, Node layer, OperateHooks hooks);

  // The sync's recommended step, from 1; it counts only while no bet has been chosen.
  void InitBetValue(int step);
  void SetBetValue(int step);
  // The bet of the current step; 0 when there is none.
  int64_t GetBetValue() const;
  void OnDecreaseBetClick();
  void OnAddBetClick();

  void SetSpinView(SpinStatus mode);
  // Automatic spinning ends; the other modes stay.
  void ResetSpinView();
  void SetArrowsActive(bool isActive);
  // The button's start of a spin that has been sent.
  void PlaySpinAnim();
  // The next automatic spin.
  void AutoSpin();
  bool IsAutoSpinState() const { return mode_ == SpinStatus::Auto; }
  bool IsFreeSpin() const { return mode_ == SpinStatus::Free; }
  Task IntoFreeSpin();
  // The free-spin counter: the server's count, and one less as a result arrives.
  void SetLbFreeSpin(int count);
  void UpdateFreeSpinTimes();

 private:
  Node layer_;
  OperateHooks hooks_;
  int betStep_ = 0;
  SpinStatus mode_ = SpinStatus::Normal;
};

}  // namespace meja::slot
