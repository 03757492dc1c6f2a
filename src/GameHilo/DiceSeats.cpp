/*
 * Maps server seat ids to screen places and hands each push to the seat it names. The sync empties
 * every seat, turns `offset_` and only then seats the players; later pushes find their seat
 * through that same offset. Updates for a seated player go through Holding, which checks that the
 * seat is still his. Gold that changes elsewhere arrives by the Update_Player event and is written
 * to the player's own seat.
 */
#include "GameHilo/DiceSeats.h"

#include <algorithm>

#include "Common/EventMessage.h"
#include "Host/Runtime/EventBus.h"
#include "Http/Data/GamePlayer.h"
#include "View/GameHilo/DiceSeatView.h"

namespace meja::dice {

DiceSeats::DiceSeats(TableCtrl& table, Node layer, PaymentScene ownMoneyScene)
    : SeatSet(table), ownMoneyScene_(ownMoneyScene), offset_(DiceSeatsLayerView::kSeats) {
  const DiceSeatsLayerView view{layer};
  for (int place = 0; place < offset_.count(); ++place) {
    // Added in place order, so that an index into `seats_` is the screen place.
    seats_.push_back(std::make_unique<DiceSeat>(*this, view.Seat(place), place));
  }
  Bus().Listen(scope(), EventMessage::Update_Player, [this] { UpdateSelf(); });
}

// If the player has server seat 3 of the seven, id 3 gives place 0, id 4 place 1 and id 2 place 6,
// while -1 or 7 gives null.
DiceSeat* DiceSeats::GetPlayerSeat(int seatId) const {
  const auto place = offset_.PlaceOf(seatId);
  return place ? seats_[*place].get() : nullptr;
}

DiceSeat* DiceSeats::GetSelfSeat() const {
  // Looking at place 0 alone is enough because the sync turns the player's seat there; IsSelf
  // rules out the time when he is not seated.
  DiceSeat& own = At(0);
  return own.IsSelf() ? &own : nullptr;
}

// Keeps a late push about one player from changing the seat of whoever took it after him.
DiceSeat* DiceSeats::Holding(int seatId, int64_t playerId) const {
  return Holds(seatId, playerId) ? GetPlayerSeat(seatId) : nullptr;
}

std::vector<TableSeat*> DiceSeats::GetAllNoNilSeat() const {
  std::vector<TableSeat*> taken;
  for (const auto& seat : seats_) {
    if (seat->HasPlayer()) taken.push_back(seat.get());
  }
  return taken;
}

bool DiceSeats::IsFreeToLeave() const { return !hooks_.isFreeToLeave || hooks_.isFreeToLeave(); }

void DiceSeats::ResetSeats() {
  for (const auto& seat : seats_) seat->PlayerStandUp();
}

void DiceSeats::SetSeatPlayers(std::span<const SeatRecord> players) {
  ResetSeats();
  const auto own = std::ranges::find_if(players, [this](const SeatRecord& record) {
    // An own record whose id names no seat counts as absent, so the seats are not turned by it.
    return record.playerId == Player().playerId && offset_.PlaceOf(record.seatId);
  });
  // Must come before the seating loop, where GetPlayerSeat already reads the new offset.
  offset_.TurnTo(own != players.end() ? std::optional(own->seatId) : std::nullopt);
  if (own != players.end() && own->playerMoney) Player().UpdateMoney(*own->playerMoney);
  for (const SeatRecord& record : players) {
    DiceSeat* seat = GetPlayerSeat(record.seatId);
    if (seat && record.playerId > 0) seat->PlayerSitDown(record);
  }
  if (DiceSeat* self = GetSelfSeat()) self->PlayVIPEntryAnimation();
}

void DiceSeats::SetPlayerSitDown(const SeatRecord& record) {
  DiceSeat* seat = GetPlayerSeat(record.seatId);
  if (!seat || record.playerId <= 0) return;
  seat->PlayerSitDown(record);
  seat->PlayVIPEntryAnimation();
}

void DiceSeats::SetPlayerStandUp(int64_t playerId, int seatId) {
  if (DiceSeat* seat = Holding(seatId, playerId)) seat->PlayerStandUp();
}

void DiceSeats::SetUpdatePlayer(const SeatRecord& record, bool isDelay) {
  if (DiceSeat* seat = Holding(record.seatId, record.playerId)) seat->UpdatePlayer(record, isDelay);
}

void DiceSeats::UpdatePlayer(int64_t playerId, int seatId, SeatMoney money) {
  SetUpdatePlayer({.playerId = playerId, .seatId = seatId, .playerMoney = money.playerMoney},
                  /*isDelay=*/false);
}

void DiceSeats::UpdatePlayersExp(std::span<const SeatRecord> records) {
  for (const SeatRecord& record : records) {
    DiceSeat* seat = Holding(record.seatId, record.playerId);
    if (seat && record.exp) seat->UpdatePlayerExp(*record.exp);
  }
}

void DiceSeats::UpdateOwnInfo(int64_t gold) {
  // The record carries no ids, since DiceSeat::UpdatePlayer reads only its gold and gain.
  if (DiceSeat* self = GetSelfSeat()) self->UpdatePlayer({.playerMoney = gold}, /*isDelay=*/false);
}

void DiceSeats::UpdatePlayerView(int seatId) {
  if (DiceSeat* seat = GetPlayerSeat(seatId)) seat->UpdatePlayerView();
}

// `gain` goes unused: the seat has kept its own since SetUpdatePlayer.
void DiceSeats::PlayAnimAndUpdateView(int seatId, int64_t playerId, int64_t /*gain*/) {
  if (DiceSeat* seat = Holding(seatId, playerId)) seat->UpdatePlayerView();
}

void DiceSeats::StartRound() {
  // Clears only the waiting amount; a gain already rising is left to finish.
  for (const auto& seat : seats_) seat->ClearGain();
}

void DiceSeats::RedrawSeats() {
  for (const auto& seat : seats_) seat->UpdatePlayerView();
}

void DiceSeats::RecheckChips() const {
  if (hooks_.recheckChips) hooks_.recheckChips();
}

void DiceSeats::UpdateSelf() {
  if (DiceSeat* self = GetSelfSeat()) {
    self->UpdatePlayer({.playerMoney = Player().money}, /*isDelay=*/false);
  }
}

void DiceSeats::OnClose() {
  for (const auto& seat : seats_) seat->OnClose();
  offset_.Reset();
}

}  // namespace meja::dice
