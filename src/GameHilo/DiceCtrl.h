// One dice game, from its login success to the leave: the sic-bo table or the fish-prawn-crab hall.
// Both speak the same messages; what tells them apart is their DiceRules. The controller reads each
// message once into the plain values that its controls take, and drives a round's phases.
#pragma once

#include "GameBase/TableCtrl.h"
#include "GameHilo/DiceRules.h"

namespace meja {

class DealerControl;
class LoginRoomSuccessRepMsg;
class LotteryPushMsg;
class ModifyUserInfoPushMsg;
class NoSeatUserListRepMsg;
class SomeOneOfflinePushMsg;
class SomeSitDownPushMsg;
class SomeStandUpPushMsg;
class StartBetPushMsg;
class StartRollDicePushMsg;
class UpdateNoSeatUserCntPushMsg;

namespace dice {

class DiceMenuControl;
class DiceSeating;

class DiceCtrl : public TableCtrl {
 public:
  // The round's phase. An area tap bets only while it is `Bet`.
  enum class Phase { None, Start, Bet, Result };

  explicit DiceCtrl(const DiceRules& rules);
  ~DiceCtrl() override;

  const DiceRules& rules() const { return rules_; }
  Phase phase() const { return phase_; }

  // Only while the table is up.
  DiceMenuControl& menuBar() const { return *menu_; }
  DealerControl& dealer() const { return *dealer_; }
  DiceSeating& seats() const { return *seats_; }

 private:
  std::string_view Scene() const override { return rules_.scene; }
  void AddEvent() override;
  void CreateControls(Node scene) override;
  void OnClosed() override;

  // The table's seats turned towards the player, or the hall's with the own-info panel.
  DiceSeating& AddSeats(Node layer);

  void OnLoginHandler(const LoginRoomSuccessRepMsg& login);
  void OnPlayerSitDownHandler(const SomeSitDownPushMsg& push);
  void OnPlayerStandUpHandler(const SomeStandUpPushMsg& push);
  void OnPlayerOfflineHandler(const SomeOneOfflinePushMsg& push);
  void OnStartGameHandler(const StartRollDicePushMsg& start);
  void OnStartBetHandler(const StartBetPushMsg& start);
  void OnGameResultHandler(const LotteryPushMsg& result);
  void OnUserInfoHandler(const ModifyUserInfoPushMsg& push);
  void OnNoSeatCountHandler(const UpdateNoSeatUserCntPushMsg& push);
  void OnNoSeatListHandler(const NoSeatUserListRepMsg& answer);

  const DiceRules& rules_;
  Phase phase_ = Phase::None;

  DiceMenuControl* menu_ = nullptr;
  DealerControl* dealer_ = nullptr;
  DiceSeating* seats_ = nullptr;
};

}  // namespace dice
}  // namespace meja
