/*
 * Builds the seats from the layer's places, passes pushes on to them by seat id and turns the
 * ring. Ids and positions start out equal; a turn gives each seat the position counted from the
 * player's own seat, so that this one lands on 0. UpdateSeatsMove sends the seats along points_,
 * and SettleSeats brings them to rest when the time is up, or at once if no turn is needed. The
 * seats hold pointers into positions_, so that list must not grow or shrink after the constructor.
 */
#include "GameBase/Seats/RingSeats.h"

#include <algorithm>

#include "Common/EventMessage.h"
#include "Controller/Dialog/Room/BuyingControl.h"
#include "GameBase/Seats/RingGeometry.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Net/Proto/RoomServerBetting.pb.h"

namespace meja {
namespace {

constexpr double kTurnSeconds = 1;

}  // namespace

RingSeats::RingSeats(TableCtrl& table, Node layer, RingRules rules, SeatMaker makeSeat)
    : SeatSet(table), rules_(rules) {
  const Node ownPlace = layer.Find("OwnPlace");
  std::vector<Node> widgets;
  // Stops at the first number without a widget, so the places must be numbered without a gap.
  for (int place = 0; const Node widget = layer.Find(Format("PlayerSeat_%s", place)); ++place) {
    const SeatLayout layout = SeatLayout::Of(widget);
    const SeatLayout ownLayout = place == 0 && ownPlace ? SeatLayout::Of(ownPlace) : layout;
    // Idle places are recorded too, because travelling seats pass over them. With place 1 of 0 to
    // 3 idle, positions 0, 1 and 2 stand at places 0, 2 and 3.
    points_.push_back(ownLayout.seatPos);
    if (std::ranges::count(rules_.idlePlaces, place) > 0) {
      widget.SetActive(false);
      continue;
    }
    positions_.push_back({static_cast<int>(widgets.size()), place, layout, ownLayout, &noHand_});
    widgets.push_back(widget);
  }
  // Only now, since the seats point into the list.
  for (const RingPosition& position : positions_) {
    seats_.push_back(makeSeat(*this, widgets[position.index], position));
  }
  Bus().Listen(scope(), EventMessage::Update_Player, [this] { UpdateSelf(); });
}

// Changes the entry in place, so the seat standing at this position sees the new hand through its
// pointer.
void RingSeats::SetHand(int position, SeatHand& hand) { positions_.at(position).hand = &hand; }

RingSeat* RingSeats::GetPlayerSeat(int seatId) const {
  return seatId >= 0 && seatId < SeatCount() ? seats_[seatId].get() : nullptr;
}

RingSeat* RingSeats::GetSelfSeat() const { return static_cast<RingSeat*>(SeatSet::GetSelfSeat()); }

bool RingSeats::IsFreeToLeave() const {
  const RingSeat* self = GetSelfSeat();
  // Someone who only watches may leave at any time.
  return !self || rules_.freeToLeave.Has(self->status());
}

bool RingSeats::IsInMatch() const {
  const RingSeat* self = GetSelfSeat();
  return self && self->status() != SeatState::Out && self->status() != SeatState::Standing;
}

std::vector<RingSeat*> RingSeats::InDealingOrder(int bankerId) const {
  // With banker 2 of 5 seats the order is 3, 4, 0, 1, 2. An id that names no seat starts the order
  // at 0.
  const int first = GetPlayerSeat(bankerId) ? bankerId + 1 : 0;
  std::vector<RingSeat*> order;
  for (int turn = 0; turn < SeatCount(); ++turn) {
    RingSeat* seat = GetPlayerSeat((first + turn) % SeatCount());
    if (seat->HasPlayer()) order.push_back(seat);
  }
  return order;
}

void RingSeats::DoSitdown(int seatId) {
  if (GetSelfSeat() || !Config().CheckMoneyEnough(Config().minCarry, rules_.sitDownScene)) return;
  if (rules_.sendSitDown) return rules_.sendSitDown(seatId);
  Module<BuyingControl>().New({.seatId = seatId, .scene = rules_.carryScene});
}

void RingSeats::SendSitdown(int seatId, int64_t carry) {
  RequestSeat(seatId, carry, Config().GetAutoBuying(), /*autoSit=*/false);
}

void RingSeats::SendQuickSitdown() {
  // A player with 600 gold and a default carry of 1000 asks for 600.
  RequestSeat(0, std::min(Config().defCarry, Player().money), /*autoBuy=*/true, /*autoSit=*/true);
}

void RingSeats::RequestSeat(int seatId, int64_t carry, bool autoBuy, bool autoSit) {
  // Tested here as well, since SendSitdown and SendQuickSitdown do not come through DoSitdown.
  if (GetSelfSeat()) return;
  UserSitDownReqMsg request;
  request.set_seat_id(seatId);
  request.set_carry_money(carry);
  request.set_auto_buy(autoBuy);
  request.set_auto_sit(autoSit);
  Net().Send(rules_.sitDown, request);
}

void RingSeats::SyncSeatPlayers(const std::vector<SeatRecord>& players) {
  for (const auto& seat : seats_) {
    // Every seat is emptied first, even for a player who stays: PlayerSitDown keeps the old values
    // of the same player, and a sync must not mix them with its own.
    seat->PlayerStandUp();
    const auto player = std::ranges::find(players, seat->seatId(), &SeatRecord::seatId);
    if (player != players.end() && player->playerId > 0) seat->PlayerSitDown(*player);
    if (seat->IsSelf()) seat->PlayVIPEntryAnimation();
  }
  ShowSeats();
  UpdateSeatsMove();
}

bool RingSeats::SetPlayerSitDown(const SeatRecord& player) {
  RingSeat* seat = GetPlayerSeat(player.seatId);
  if (!seat || player.playerId <= 0) return false;
  seat->PlayerSitDown(player);
  seat->PlayVIPEntryAnimation();
  ShowSeats();
  // Another player's arrival leaves the ring as it stands; only the own seat has to be brought to
  // the bottom.
  if (seat->IsSelf()) UpdateSeatsMove();
  return true;
}

void RingSeats::SetPlayerStandUp(int64_t playerId, int seatId) {
  if (!Holds(seatId, playerId)) return;
  GetPlayerSeat(seatId)->PlayerStandUp();
  ShowSeats();
  // Compares the id passed in, because the seat has already forgotten its player. The result of
  // the check is not needed, only the offer it makes to a player short of gold. The ring does not
  // turn back.
  if (playerId == Player().playerId) {
    Config().CheckMoneyEnough(Config().minCarry, rules_.bankruptScene);
  }
}

// Empty seats are places to sit, and so show only to a player without one.
void RingSeats::ShowSeats() {
  const bool isWatching = !GetSelfSeat();
  for (const auto& seat : seats_) seat->SetVisible(isWatching || seat->HasPlayer());
}

void RingSeats::UpdateSeatsMove() {
  // Cancels the settling of a turn still under way, which would otherwise cut the new one short.
  turning_.Clear();
  const RingSeat* self = GetSelfSeat();
  if (!self || self->moveId() == 0) return SettleSeats();

  // Uses the current position and not the seat id, since the ring may still be turned from an
  // earlier seat.
  const int step = RingStep(self->moveId(), SeatCount());
  for (const auto& seat : seats_) {
    // With the own seat 7 of 9, seat 8 gets (8 - 7 + 9) % 9 = 1. From an unturned ring without
    // idle places it travels over 0 to 1, while seat 7 travels over 8 to 0.
    const RingPosition& target =
        positions_[(seat->seatId() - self->seatId() + SeatCount()) % SeatCount()];
    std::vector<Vec2> path;
    for (const int place : RingPath(seat->position().place, target.place, step, points_.size())) {
      path.push_back(points_[place]);
    }
    seat->MoveSeat(target, std::move(path), kTurnSeconds);
  }
  OnRingTurns();
  turning_.After(kTurnSeconds, [this] { SettleSeats(); });
}

void RingSeats::SettleSeats() {
  // Also reached without a turn, so the flash and the message follow each sync and each time the
  // player sits down.
  for (const auto& seat : seats_) seat->Settle();
  if (RingSeat* self = GetSelfSeat()) self->PlaySitdownFlash();
  if (rules_.publishesMoveEnd) Bus().Publish(EventMessage::Seat_MoveEnd);
}

void RingSeats::NextRound(int seatId, double seconds) {
  // Stops the timers even if the id names no seat, which leaves the table without a running turn.
  for (const auto& seat : seats_) seat->StopTimer();
  RingSeat* seat = GetPlayerSeat(seatId);
  if (seat && seat->HasPlayer()) seat->DoRoundOperate(seconds);
}

void RingSeats::UpdateOperateSeat(const SeatRecord& action) {
  RingSeat* seat = GetPlayerSeat(action.seatId);
  if (seat && seat->HasPlayer()) seat->UpdateOperate(action);
}

void RingSeats::PlayWinEffect(int seatId, int64_t amount) {
  if (RingSeat* seat = GetPlayerSeat(seatId)) seat->PlayWinEffect(amount);
}

void RingSeats::ClearPokerData() {
  // Drops only the data; what the hands show is not redrawn here.
  for (const auto& seat : seats_) seat->cards() = {};
}

void RingSeats::UpdatePlayerInfo(const SeatRecord& player) {
  if (Holds(player.seatId, player.playerId)) seats_[player.seatId]->UpdatePlayerInfo(player);
}

void RingSeats::UpdatePlayer(int64_t playerId, int seatId, SeatMoney money) {
  if (Holds(seatId, playerId)) seats_[seatId]->UpdatePlayer(money);
}

void RingSeats::UpdateUserState(int64_t playerId, int seatId, int userStatus, int rank) {
  // Fields not named here, such as the money and the bet, stay as they are.
  UpdatePlayerInfo({.playerId = playerId,
                    .seatId = seatId,
                    .status = rules_.readState(userStatus),
                    .rank = rank});
}

void RingSeats::UpdateUserManageredState(int64_t playerId, int seatId, bool isHosted) {
  if (Holds(seatId, playerId)) seats_[seatId]->SetManageredStatus(isHosted);
}

void RingSeats::UpdateSelf() {
  RingSeat* self = GetSelfSeat();
  if (!self) return;
  self->UpdateSelf();
  // Compares with the level last received for the seat, which this method leaves unchanged; new
  // public info in a record updates it.
  if (!rules_.reportsVipRise || Player().vipLv <= self->player().userInfo.vipLv) return;
  ModifyUserInfoRepMsg report;
  report.set_user_info(Player().ToString());
  Net().Send(GameServerCmd::User_InfoModify_Rep, report);
}

void RingSeats::OnClose() { Module<BuyingControl>().Close(); }

}  // namespace meja
