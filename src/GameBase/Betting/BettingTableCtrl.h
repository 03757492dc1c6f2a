// What the controllers of the tables with betting turns share: the action panel, the banker's mark
// and the waiting panels, and the pushes that concern only those and the seats.
#pragma once

#include "Common/Amount.h"
#include "GameBase/Betting/OperateControl.h"
#include "GameBase/Betting/RoomControl.h"
#include "GameBase/Betting/StateControl.h"
#include "GameBase/RingTableCtrl.h"

namespace meja {

class BettingTableCtrl : public RingTableCtrl {
 protected:
  using RingTableCtrl::RingTableCtrl;

  // For CreateControls, once the seats are built. The scene has a RoomPanel, an ActionPanel,
  // WaitPanels and a MatchLayer.
  void AddBettingControls(Node scene, const OperateRules& rules);
  RoomControl& room() const { return *room_; }
  OperateControl& operate() const { return *operate_; }
  StateControl& waiting() const { return *waiting_; }

  bool IsOwnSeat(int seatId) const;
  void OnSitDown(const SeatRecord& player);
  void OnStandUp(int64_t playerId, int seatId);
  // The server has taken the player's choice, which put `bet` on the table.
  void OnOwnAction(int64_t bet);
  // Starts the seat's timer, and offers a seated player the choices or the pre-actions.
  void OnTurn(const TurnChoicePushMsg& turn);

  // The part of a table sync that follows the seats.
  template <class Login>
  void SyncBetting(const Login& login) {
    waiting().UpdateState();
    room().SetBanker(login.bank_seatid());
    operate().Reset();
    SyncTurn(login.opera_seatid(), login.count_down(), ReadActionSlots(login.opera_info()));
    if (GetSelfSeat()) operate().SetPreControl(login.show_btn() == 1, Amount(login.call_money()));
    FinishSync(login);
  }

 private:
  void SyncTurn(int seatId, double secondsLeft, ActionSlots slots);
  void OnMatchStart() final { room().StartMatch(); }
  void OnHostedChange(bool isHosted) final;

  RoomControl* room_ = nullptr;
  OperateControl* operate_ = nullptr;
  StateControl* waiting_ = nullptr;
};

}  // namespace meja
