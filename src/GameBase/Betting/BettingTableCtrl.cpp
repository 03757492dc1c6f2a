/*
 * Routes seat and turn events to the three betting controls, which AddBettingControls must have
 * created before an accessor is used. Seats are updated before the waiting panels, since those are
 * built on the seats.
 */
#include "GameBase/Betting/BettingTableCtrl.h"

#include "Common/Amount.h"
#include "Common/Whereabouts.h"
#include "GameBase/Seats/RingSeats.h"
#include "Http/Data/GamePlayer.h"

namespace meja {

void BettingTableCtrl::AddBettingControls(Node scene, const OperateRules& rules) {
  room_ = &AddControl<RoomControl>(scene.Child("RoomLayer"), scene.Child("MatchLayer"), seats());
  operate_ = &AddControl<OperateControl>(scene.Child("OperateLayer"), rules);
  waiting_ = &AddControl<StateControl>(scene.Child("StateLayer"), seats());
}

bool BettingTableCtrl::IsOwnSeat(int seatId) const {
  const RingSeat* self = seats().GetSelfSeat();
  return self && self->seatId() == seatId;
}

void BettingTableCtrl::OnOwnAction(int64_t bet) {
  operate().Reset();
  // No later push of the hand tells a player who drops out of it what is left.
  if (bet <= 0 || MatchGame(Where().type)) return;
  // Capped so that the money cannot fall below zero: a bet of 500 with 300 left takes 300.
  Player().UpdateMoney(Player().money - std::min(bet, Player().money));
}

void BettingTableCtrl::OnSitDown(const SeatRecord& player) {
  SitDown(player);
  waiting().UpdateState();
}

void BettingTableCtrl::OnStandUp(int64_t playerId, int seatId) {
  // Asked before StandUp changes the seats that IsOwnSeat reads.
  if (IsOwnSeat(seatId) && playerId == Player().playerId) {
    operate().Reset();
    operate().ManagedChange(false);
  }
  StandUp(playerId, seatId);
  waiting().UpdateState();
}

// The timer runs for whichever seat is on turn. The player's own turn brings the choices,
// another's turn the pre-actions if the player is seated, and a mere onlooker gets neither.
void BettingTableCtrl::OnTurn(const TurnChoicePushMsg& turn) {
  seats().NextRound(turn.seat_id(), turn.opera_time());
  if (IsOwnSeat(turn.seat_id())) {
    OwnTurnStarts();
    operate().SetControl(ReadActionSlots(turn.opera_info()), Amount(turn.call_money()));
  } else if (GetSelfSeat()) {
    operate().SetPreControl(turn.show_btn() == 1, Amount(turn.call_money()));
  }
}

void BettingTableCtrl::SyncTurn(int seatId, double secondsLeft, ActionSlots slots) {
  seats().NextRound(seatId, secondsLeft);
  if (IsOwnSeat(seatId) && !slots.empty()) OwnTurnStarts();
  // Empty slots reset the panel. SyncBetting has already reset it, so no pre-action armed before
  // the sync can answer this turn.
  operate().SetControl(std::move(slots));
}

void BettingTableCtrl::OnHostedChange(bool isHosted) {
  // Outside match games the hosting panel stays hidden even when the player is hosted.
  operate().ManagedChange(isHosted && MatchGame(Where().type));
}

}  // namespace meja
