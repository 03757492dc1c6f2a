/*
 * Translates the slot room's messages into the kit's seat records and passes them to the base seat
 * control. Spins and experience are written as small records holding the ids and the changed
 * values, after a check that the seat still belongs to that player. Other seats take their money
 * from the broadcast, while the own seat takes it from the player record.
 */
#include "GameSlotMachines/SlotSeats.h"

#include "Common/Destinations/Store.h"
#include "Common/Functions.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Data/GoodsCatalog.h"

namespace meja::slot {
namespace {

// The room has no seat states, so the user status is ignored and each player reads as Unknown, the
// same state kSeatRules starts with.
SeatState NoState(int /*userStatus*/) { return SeatState::Unknown; }

}  // namespace

SeatRecord ReadPlayer(const UserInfo& player) { return SeatRecord::From(player, NoState); }

std::vector<SeatRecord> ReadPlayers(const google::protobuf::RepeatedPtrField<UserInfo>& players) {
  std::vector<SeatRecord> records;
  for (const UserInfo& player : players) records.push_back(ReadPlayer(player));
  return records;
}

OwnSeat::OwnSeat(SeatControl& seats, Node widget) : SeatPlace(seats, widget, 0) {
  // Without a bonus the tag would only say "+0%".
  const int bonus = Goods().GetHallPercent();
  widget.Child("DiscountTag").SetActive(bonus > 0);
  widget.Child("LbDiscount").SetLabel(Format("+%s%%", bonus));
  owner_.AddClick(widget.Child("LbChips"),
                  [] { Navigate().Open(StoreScreen{PaymentScene::Store_RoomSlot}); });
}

void OwnSeat::ShowMoney(int64_t amount) const {
  widget().Child("LbChips").SetLabel(numberFormat(amount));
}

SlotSeats::SlotSeats(TableCtrl& table, Node layer)
    : SeatControl(table, layer, kSeatRules, {},
                  [](SeatControl& seats, Node widget, int place) -> std::unique_ptr<SeatPlace> {
                    if (place == 0) return std::make_unique<OwnSeat>(seats, widget);
                    return std::make_unique<SeatPlace>(seats, widget, place);
                  }) {}

void SlotSeats::SyncSeatPlayers(const google::protobuf::RepeatedPtrField<UserInfo>& players) {
  SeatControl::SyncSeatPlayers(ReadPlayers(players));
}

void SlotSeats::SetPlayerSitDown(const UserInfo& player) {
  SeatControl::SetPlayerSitDown(ReadPlayer(player));
}

// The room's own push carries the experience too, which the player box shows as the level.
void SlotSeats::UpdateSeatBaseInfo(const UserInfo& player) {
  const SeatRecord record = ReadPlayer(player);
  SeatControl::UpdateSeatBaseInfo(record);
  SeatPlace* seat = GetPlayerSeat(record.seatId);
  // Experience goes in separately after the base update, and only if the push carried it and this
  // player still holds the seat.
  if (!record.exp || !seat || !Holds(record.seatId, record.playerId)) return;
  seat->SetPlayerInfo({.playerId = record.playerId, .seatId = record.seatId, .exp = record.exp});
}

void SlotSeats::UpdatePlayer(const SpinResultBroadcastMsg& spin) {
  SeatPlace* seat = GetPlayerSeat(spin.seat_id());
  // A late spin of one who has left must not draw on whoever sits there now.
  if (!seat || !Holds(spin.seat_id(), spin.uid()) || !spin.has_user_money()) return;
  SeatRecord record{
      .playerId = spin.uid(), .seatId = spin.seat_id(), .playerMoney = Balance(spin.user_money())};
  if (spin.has_exp_info()) record.exp = spin.exp_info().all_exp();
  seat->SetPlayerInfo(record);
}

void SlotSeats::UpdateSelfSeat(std::optional<int64_t> exp) {
  OwnSeat& own = ownSeat();
  if (!own.IsSelf()) return;
  // The money comes from the player record, not from the spin's answer, so that record must be
  // updated before this call or the seat shows the earlier balance.
  SeatRecord record{.playerId = own.player().playerId,
                    .seatId = own.player().seatId,
                    .playerMoney = Player().money};
  record.exp = exp;
  own.SetPlayerInfo(record);
}

void SlotSeats::UpdateSelfSeat(const SpinResultRspMsg& answer) {
  // Missing experience is passed as nullopt, because the message's getter would return a default
  // of 0 that looks like a real value.
  UpdateSelfSeat(answer.has_exp_info() ? std::optional(answer.exp_info().all_exp()) : std::nullopt);
}

void SlotSeats::SetSelfMoney(int64_t amount) { ownSeat().ShowMoney(Balance(amount)); }

// The unchecked cast holds only because the constructor's factory builds place 0 as an OwnSeat;
// change the two together.
OwnSeat& SlotSeats::ownSeat() const { return static_cast<OwnSeat&>(At(0)); }

}  // namespace meja::slot
