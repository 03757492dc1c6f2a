// The Texas hold'em table, ring game and sit-and-go: what each of the server's pushes asks of the
// controls.
#pragma once

#include "GameBase/Betting/BettingTableCtrl.h"
#include "GamePoker/SeatPlace.h"

namespace meja::poker {

class ChipsControl;
class DealPokerPushMsg;
class EffectControl;
class GameOverPushMsg;
class LoginRoomSuccessRepMsg;
class ModifyUserInfoPushMsg;
class PokerControl;
class PondControl;
class StartGamePushMsg;
class UserChoiceRetPushMsg;

class GamePokerCtrl : public BettingTableCtrl {
 public:
  GamePokerCtrl();

  // Only while the table is up.
  SeatControl& seats() const override { return *seats_; }

 private:
  std::string_view Scene() const override;
  bool LooksAlike(const RoomValues& one, const RoomValues& other) const override;
  void AddEvent() override;
  void CreateControls(Node scene) override;
  void ShowKickout(int reason) override;

  void OnLoginHandler(const LoginRoomSuccessRepMsg& login);
  void OnUserInfoHandler(const ModifyUserInfoPushMsg& push);
  void OnStartGameHandler(const StartGamePushMsg& start);
  void OnRoundNextHandler(const TurnChoicePushMsg& turn);
  void OnOperateBrocastHandler(const UserChoiceRetPushMsg& action);
  void OnDealCardsHandler(const DealPokerPushMsg& deal);
  void OnGameOverHandler(const GameOverPushMsg& result);

  Task ShowResult(GameOverPushMsg result);
  void EndTurns();
  void ClearHand();
  void SetRoomInfo(const LoginRoomSuccessRepMsg& login) const;
  void RiseBlind(const std::string& blinds) const;

  Node lbRoom_;
  Node lbLevel_;
  SeatControl* seats_ = nullptr;
  PondControl* ponds_ = nullptr;
  ChipsControl* chips_ = nullptr;
  PokerControl* pokers_ = nullptr;
  EffectControl* effects_ = nullptr;
  bool isPrivate_ = false;
  // From a deal of board cards to the next turn.
  bool newRound_ = false;
  Scope gameOver_{visit()};
};

void RegisterGamePoker();

}  // namespace meja::poker
