// One dice game, from its login success to the leave: the sic-bo table or the fish-prawn-crab hall.
// Both speak the same messages; what tells them apart is their DiceRules. The controller reads each
// message once into the plain values that its controls take, and drives a round's phases: the cup
// shakes, the betting is counted down, and the result opens the cup, pays out and shows the box.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "GameBase/Hall/AreaBetRules.h"
#include "GameBase/TableCtrl.h"
#include "GameHilo/DiceRules.h"
#include "Net/Proto/RoomServer.pb.h"

namespace meja {

class AreaChipsControl;
class BetAreaControl;
class BetControl;
class DealerControl;
class HallRoomControl;
struct AreaTap;
enum class HallPhase;

namespace dice {

class AlarmControl;
class DiceCupControl;
class DiceHistoryControl;
class DiceMenuControl;
class DiceTotalControl;
struct DiceView;
class FingerControl;
class StartControl;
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
  HallRoomControl& prompt() const { return *prompt_; }
  AlarmControl& alarm() const { return *alarm_; }
  FingerControl& finger() const { return *finger_; }
  AreaChipsControl& chips() const { return *chips_; }
  BetControl& selector() const { return *selector_; }
  BetAreaControl& areas() const { return *areas_; }
  DiceTotalControl& totals() const { return *totals_; }
  DiceHistoryControl& history() const { return *history_; }
  DiceSeating& seats() const { return *seats_; }

 private:
  // The result whose dice, payout and box are still to come.
  struct Pending {
    LotteryPushMsg result;
    bool hasHistory = false;
  };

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

  // The steps of a result after the push: the dice are shown, then the payout ends.
  void OnDiceShown();
  void OnResultAnimComplete();
  void GameResult(const LotteryPushMsg& result);
  void AddHistory(const LotteryPushMsg& result);
  // Applies what a cut-short result has not applied yet: the chip selector's limit, the own
  // totals, the history row and the winners' seats. The flights and the box are dropped.
  void FinishPending();
  // Stops the cup and the payout, for a new round or a sync. A sync while the round settles keeps
  // the winning areas lit.
  void ClearTable(bool keepsWinners = false);
  void SetPhase(Phase phase, HallPhase prompt, double seconds);

  // The bets, their chips, the own totals and the history (DiceCtrlBetting.cpp).
  void AddBetEvents();
  void CreateBetControls(const DiceView& view);
  void SyncBets(const LoginRoomSuccessRepMsg& login);
  // Every chip and highlight goes, and a payout still running stops.
  void ClearBets(bool keepsWinners = false);
  void OnAreaTap(const AreaTap& tap);
  void OnBetResultHandler(const BetMoneyRepMsg& answer);
  void OnSomeoneBetHandler(const SomeOneBetPushMsg& push);
  void OnNoSeatBetHandler(const NoSeatUserBetPushMsg& push);
  void OnHistoryHandler(const LotteryHistroyPushMsg& push);
  // The winners' seats take their new money, to show it when their chips land.
  void AwaitWinners(const LotteryPushMsg& result);
  // The dice are shown: the winning areas light and the payout flies; `ended` follows it.
  void PayOut(const LotteryPushMsg& result, std::function<void()> ended);
  // What a result leaves the bets, whether its payout ended, stopped or never started: the
  // chip selector's limit, no own totals, and every winner's seat redrawn.
  void SettleBets(const LotteryPushMsg& result);

  const DiceRules& rules_;
  Phase phase_ = Phase::None;
  std::optional<Pending> pending_;
  // Of the last result taken, so that one sent twice is taken once.
  std::string lastGamblingId_;

  DiceMenuControl* menu_ = nullptr;
  DiceCupControl* cup_ = nullptr;
  HallRoomControl* prompt_ = nullptr;
  StartControl* banner_ = nullptr;
  DealerControl* dealer_ = nullptr;
  FingerControl* finger_ = nullptr;
  AlarmControl* alarm_ = nullptr;
  DiceSeating* seats_ = nullptr;
  const AreaBetRules betting_;
  AreaChipsControl* chips_ = nullptr;
  BetControl* selector_ = nullptr;
  BetAreaControl* areas_ = nullptr;
  DiceTotalControl* totals_ = nullptr;
  DiceHistoryControl* history_ = nullptr;
};

}  // namespace dice
}  // namespace meja
