// The QiuQiu table, ring game and sit-and-go: what each of the server's pushes asks of the
// controls.
#pragma once

#include "Game99/SeatPlace.h"
#include "GameBase/Betting/BettingTableCtrl.h"

namespace meja {
class ChipsControl;
class DealerControl;
}  // namespace meja

namespace meja::game99 {

// Forward declarations are enough here, because the class uses these types through pointers,
// references and one by-value parameter of a declaration. SeatControl is an alias for
// RingOf<SeatPlace>, so it has to come from SeatPlace.h.
class AdjustControl;
class BeginAdjustPointPushMsg;
class GameOverPushMsg;
class LoginRoomSuccessRepMsg;
class ModifyUserInfoPushMsg;
class PokerControl;
class SomeoneStandUpPushMsg;
class StartGamePushMsg;
class TotalControl;
class TurnPointer;
class UserChoiceRetPushMsg;

class Game99Ctrl : public BettingTableCtrl {
 public:
  Game99Ctrl();

  // Only while the table is up.
  SeatControl& seats() const override { return *seats_; }

 private:
  std::string_view Scene() const override;
  void AddEvent() override;
  void CreateControls(Node scene) override;

  void OnLoginHandler(const LoginRoomSuccessRepMsg& login);
  void OnPlayerStandUpHandler(const SomeoneStandUpPushMsg& push);
  void OnUserInfoHandler(const ModifyUserInfoPushMsg& push);
  void OnStartGameHandler(const StartGamePushMsg& start);
  void OnRoundNextHandler(const TurnChoicePushMsg& turn);
  void OnOperateBrocastHandler(const UserChoiceRetPushMsg& action);
  void OnBeginAdjustCard(const BeginAdjustPointPushMsg& push);
  void OnGameOverHandler(const GameOverPushMsg& result);

  // Takes the message by value, unlike the handlers. A coroutine keeps its parameters in its own
  // frame, so the result stays valid across suspensions even when the push that brought it is
  // gone.
  Task ShowResult(GameOverPushMsg result);
  void PayOut(const GameOverPushMsg& result);
  void EndTurns();
  void ClearTable();
  void SetTableInfo(int64_t ante) const;

  // These pointers start out null, and seats() dereferences seats_ as it stands.
  DealerControl* dealer_ = nullptr;
  SeatControl* seats_ = nullptr;
  TotalControl* total_ = nullptr;
  ChipsControl* chips_ = nullptr;
  PokerControl* pokers_ = nullptr;
  TurnPointer* pointer_ = nullptr;
  AdjustControl* adjust_ = nullptr;
  Node tableInfo_;
  // Base classes are constructed before members, so visit() can already be called in this
  // initializer.
  Scope gameOver_{visit()};
};

void RegisterGame99();

}  // namespace meja::game99
