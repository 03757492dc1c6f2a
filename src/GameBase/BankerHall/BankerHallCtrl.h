// One banker hall, from its login success to the leave: the scene with its controls, the table
// sync, the phases of each round, and the result's timeline, in which the hands open one by one,
// the hit pool pays, the chips fly and the seats, history and counter take the result.
//
// `Proto` names the hall's own message types, which only this class and its readers know; the
// controls take plain values. The two halls instantiate it in their own folders.
#pragma once

#include <optional>

#include "GameBase/BankerHall/BankerHallRules.h"
#include "GameBase/BankerHall/HallHands.h"
#include "GameBase/BankerHall/HallRoomControl.h"
#include "GameBase/BankerHall/HitPool.h"
#include "GameBase/Hall/AreaBetRules.h"
#include "GameBase/TableCtrl.h"

namespace meja {

class AreaChipsControl;
class BetAreaControl;
class BetControl;
class DealerControl;
class RecordControl;
struct AreaTap;
class HallSeats;
class HallMenuControl;
class HallTotalControl;
class SomeStandUpPushMsg;

template <class Proto>
class BankerHallCtrl : public TableCtrl {
 public:
  using Login = typename Proto::LoginRoomSuccessRepMsg;
  using Lottery = typename Proto::LotteryPushMsg;

  // The round's phase. An area tap bets only while it is `Bet`.
  enum class Phase { None, Start, Bet, Result };

  explicit BankerHallCtrl(const BankerHallRules& rules);
  ~BankerHallCtrl() override;

  const BankerHallRules& hall() const { return hall_; }
  Phase phase() const { return phase_; }
  // Whether the player holds the banker's seat.
  bool IsBankerMyself();

  // Only while the hall is up.
  HallMenuControl& menuBar() const { return *menu_; }
  HallTotalControl& totals() const { return *totals_; }
  HallRoomControl& prompt() const { return *prompt_; }
  DealerControl& dealer() const { return *dealer_; }
  HallSeats& seats() const { return *seats_; }
  HallHands& hands() const { return *hands_; }
  HitPoolCounter& hitPool() { return *hitPool_; }

 private:
  // What is left of a result whose timeline a game start cuts short.
  struct Pending {
    Lottery result;
    bool hasPayIn = false;
    bool hasSeatResults = false;
    bool hasHistory = false;
  };

  std::string_view Scene() const override { return hall_.scene; }
  void AddEvent() override;
  void CreateControls(Node scene) override;
  void OnClosed() override;

  void OnLoginHandler(const Login& login);
  void OnPlayerSitDownHandler(const typename Proto::SomeSitDownPushMsg& push);
  void OnPlayerStandUpHandler(const SomeStandUpPushMsg& push);
  void OnStartGameHandler(const typename Proto::StartGamePushMsg& start);
  void OnStartBetHandler(const typename Proto::StartBetPushMsg& start);
  void OnGameOverHandler(const Lottery& result);
  void OnBankerHandler(const typename Proto::UpdateBankerBtnPushMsg& push);
  void OnUserInfoHandler(const typename Proto::ModifyUserInfoPushMsg& push);
  void OnBetResultHandler(const typename Proto::BetMoneyRepMsg& answer);
  void OnSomeoneBetHandler(const typename Proto::SomeOneBetPushMsg& push);
  void OnNoSeatBetHandler(const typename Proto::NoSeatUserBetPushMsg& push);
  void OnHistoryHandler(const typename Proto::LotteryHistroyPushMsg& push);
  void OnAreaTap(const AreaTap& tap);
  void OnNoSeatCountHandler(const typename Proto::UpdateNoSeatUserCntPushMsg& push);
  void OnNoSeatListHandler(const typename Proto::NoSeatUserListRepMsg& answer);

  // The timeline of one result, from the push on.
  Task PlayResult(Lottery result);
  void SetHitPot(int handIndex, const Lottery& result);
  void GameResult(const Lottery& result);
  void AddHistory(const Lottery& result);
  void OnResultAnimComplete(const Lottery& result);
  // Applies what a cut-short result has not applied yet; the flights and the popup are dropped.
  void FinishPending();
  void PayIn(const std::vector<LoserPayIn>& losers);
  // Stops the timeline and empties the table, for a new round or a sync.
  void ClearTable();
  void SetPhase(Phase phase, HallPhase prompt, double seconds);
  void OpenBankerQueue(int bankerState);
  void OpenRules(int tab);

  const BankerHallRules& hall_;
  const AreaBetRules betting_;
  Phase phase_ = Phase::None;
  std::optional<Pending> pending_;
  Scope result_{visit()};

  HallMenuControl* menu_ = nullptr;
  DealerControl* dealer_ = nullptr;
  HallTotalControl* totals_ = nullptr;
  HallRoomControl* prompt_ = nullptr;
  AreaChipsControl* chips_ = nullptr;
  BetControl* selector_ = nullptr;
  BetAreaControl* areas_ = nullptr;
  RecordControl* record_ = nullptr;
  HallSeats* seats_ = nullptr;
  HallHands* hands_ = nullptr;
  std::optional<HitPoolCounter> hitPool_;
};

}  // namespace meja
