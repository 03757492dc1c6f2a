// The slot room, from its login success to the leave: five reels of three cells on twenty-five pay
// lines, and five seats that share the jackpots. The server decides every spin; the controller
// sends the player's spins, runs the show of each result on the reels with its effects, and follows
// the other seats' spins and the shared monster pool.
#pragma once

#include "GameBase/TableCtrl.h"
#include "GameSlotMachines/SpinResult.h"
#include "Net/Proto/RoomServerSlot.pb.h"

namespace meja::slot {

class EffectControl;
class JackpotControl;
class LinesControl;
class MainAreaControl;
class MenuControl;
class OperateControl;
class SlotSeats;

class GameSlotMachinesCtrl : public TableCtrl {
 public:
  // Where the room stands. The play states follow the kit's until the table stands.
  enum class SlotState { Default, Initial, Logined, Idle, ReqData, Running, Stopping };

  // How long a spin waits for its answer, once the busy overlay shows.
  static constexpr double kSpinWaitSeconds = 30;
  static constexpr double kNoAnswerToastSeconds = 2;
  // Seconds of a result's show, each after the step before it.
  static constexpr double kSpinSeconds = 1;
  static constexpr double kAfterStopSeconds = 0.5;
  static constexpr double kFiveHitSeconds = 3;
  static constexpr double kIntoFreeSpinSeconds = 1.2;
  static constexpr double kLastWinSeconds = 1;
  static constexpr double kRestAfterLinesSeconds = 1;
  static constexpr double kRestSeconds = 0.25;
  // The whole room shakes for a big win.
  static constexpr double kShakeSeconds = 0.6;
  static constexpr double kShakeAmplitude = 25;

  GameSlotMachinesCtrl();
  ~GameSlotMachinesCtrl() override;

  SlotState State() const;
  // Whether the show of a result still runs, its endless pulse of the winning cells included.
  bool IsShowingResult() const { return !result_.IsEmpty(); }

  // A spin at `stake`: only while the room is idle, and never above the balance.
  void ReqSpinSlot(int64_t stake, SpinType type);
  void Shake();

  // Only while the table is up.
  MenuControl& menuControl() const { return *menu_; }
  SlotSeats& seats() const { return *seats_; }
  LinesControl& lines() const { return *lines_; }
  OperateControl& operate() const { return *operate_; }
  JackpotControl& jackpot() const { return *jackpot_; }
  MainAreaControl& mainArea() const { return *mainArea_; }
  EffectControl& effect() const { return *effect_; }

 private:
  // Above the kit's, once the table stands.
  enum class Phase { None, Idle, ReqData, Running, Stopping };

  std::string_view Scene() const override { return "GameSlotMachinesView"; }
  void AddEvent() override;
  void CreateControls(Node scene) override;
  void ShowKickout(int reason) override;
  void OnClosed() override;

  void OnLoginHandler(const LoginRoomSuccessRepMsg& login);
  void OnPlayerSitDownHandler(const SomeSitDownPushMsg& push);
  void OnMySpinResultHandler(const SpinResultRspMsg& answer);
  void OnOthersSpinResultHandler(const SpinResultBroadcastMsg& push);
  void OnUpdateMonsterHandler(const UpdateRoomInfoMsg& push);
  void OnPlayerStandUpHandler(const SomeStandUpPushMsg& push);
  void OnUserInfoHandler(const ModifyUserInfoPushMsg& push);
  void OnErrorHandler(const ErrorPushMsg& push);

  void OnSpinTimeout();
  // A refused spin: the room is idle again and automatic spinning ends.
  void EndRequest();
  // The answer goes on to the seats as it came.
  Task ShowResult(SpinResult result, SpinResultRspMsg answer);

  Phase phase_ = Phase::None;
  // The show of the latest result: a new result and the close stop it.
  Scope result_{visit()};
  Scope shake_{visit()};

  // ---- The controls, in the order that they are built. ----
  MenuControl* menu_ = nullptr;
  SlotSeats* seats_ = nullptr;
  LinesControl* lines_ = nullptr;
  OperateControl* operate_ = nullptr;
  JackpotControl* jackpot_ = nullptr;
  MainAreaControl* mainArea_ = nullptr;
  EffectControl* effect_ = nullptr;
  Node root_;
};

void RegisterGameSlotMachines();

}  // namespace meja::slot
