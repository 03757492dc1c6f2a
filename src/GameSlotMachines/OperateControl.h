// The slot room's bet row and spin button. The bet steps through the server's list with
// wrap-around; the button spins once on a tap, starts automatic spinning when held for a second,
// and asks for free spins while the server grants them. It sends nothing itself: every spin goes
// through the room, which refuses it unless the room is idle.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "GameBase/TableControl.h"
#include "GameSlotMachines/SpinResult.h"
#include "Host/Runtime/Task.h"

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
  static constexpr double kLongPressSeconds = 1;
  static constexpr double kButtonMoveSeconds = 0.4;
  static constexpr double kLeaveAutoSeconds = 0.2;
  static constexpr double kIntoFreeSeconds = 0.45;
  static constexpr double kEntryGrowSeconds = 0.5;
  static constexpr double kEntryGrowScale = 1.2;
  // How far the held button stands below its resting place.
  static constexpr double kHeldDrop = 33;

  // The layer holds "BtnDecrease", "BtnAdd", "LbBetMoney", "BgBetPrompt" with "LbBetPrompt",
  // "Spin" with "BtnSpin", "Arrows", "LbSpin", "LbAutoSpin" and "LbFreeSpin", and the effects
  // "EffAuto", "EffIntoFree_1" and "EffIntoFree_2".
  OperateControl(TableCtrl& table, Node layer, OperateHooks hooks);

  // The room's recommended step, taken only while no bet has been chosen in this visit.
  void InitBetValue(int step);
  void SetBetValue(int step);
  // The bet of the current step; 0 while there is none.
  int64_t GetBetValue() const;
  int BetStep() const { return betStep_; }

  void SetSpinView(SpinStatus mode);
  // Automatic spinning ends; free spins go on.
  void ResetSpinView();
  void SetArrowsActive(bool active);
  // The request has gone out.
  void PlaySpinAnim();
  // The next automatic spin, at a lower bet if the balance no longer covers this one.
  void AutoSpin();
  bool IsAutoSpinState() const { return mode_ == SpinStatus::Auto; }
  bool IsFreeSpin() const { return mode_ == SpinStatus::Free; }
  SpinStatus mode() const { return mode_; }
  // Runs inside the room's result task.
  Task IntoFreeSpin();
  void SetLbFreeSpin(int count);
  // A room entry's count of the free spins that an earlier visit left: the ordinary button shows
  // it in place of its caption until the run goes on or ends.
  void ShowFreeSpinsLeft(int count);
  // A result has come: one free spin fewer, until the room writes the server's count.
  void UpdateFreeSpinTimes();

 private:
  void Init();
  void OnDecreaseBetClick() { OnBetClick(-1); }
  void OnAddBetClick() { OnBetClick(1); }
  void OnBetClick(int by);
  void OnSpinPress(bool isDown);
  void UpdatePressTime(double elapsed);
  void ShowBet();
  void ShowModeLook();
  void MoveButton(double seconds, Vec2 to);
  // Asks the room for a spin at this bet; a bet of 0 (no steps) is not worth asking for.
  void RequestBetSpin(int64_t bet);
  std::span<const int64_t> Bets() const;
  void OnClose() override;

  OperateHooks hooks_;
  Node betDown_;
  Node betUp_;
  Node betLabel_;
  Node promptBack_;
  Node prompt_;
  Node button_;
  Node arrows_;
  Node lbSpin_;
  Node lbAuto_;
  Node lbFree_;
  Node effAuto_;
  Node effIntoFree1_;
  Node effIntoFree2_;

  int betStep_ = 0;
  double pressTime_ = 0;
  SpinStatus mode_ = SpinStatus::Normal;
  bool hasRunLeft_ = false;
  Vec2 restingAt_;
  Vec2 heldAt_;
  Scope pressing_{scope()};
  // The look of a new mode follows the button's move, even where a spin's start cuts the move
  // short; likewise the end of the entry into free spins, where a newer result cuts the show.
  Scope look_{scope()};
};

}  // namespace meja::slot
