#include "GameSlotMachines/SlotSeats.h"

namespace meja::slot {
namespace {

SeatState NoState(int /*userStatus*/) { return SeatState::Unknown; }

}  // namespace

SeatRecord ReadPlayer(const UserInfo& player) { return SeatRecord::From(player, NoState); }

std::vector<SeatRecord> ReadPlayers(const google::protobuf::RepeatedPtrField<UserInfo>& players) {
  std::vector<SeatRecord> records;
  for (const UserInfo& player : players) records.push_back(ReadPlayer(player));
  return records;
}

SlotSeats::SlotSeats(TableCtrl& table, Node layer) : SeatControl(table, layer, kSeatRules) {}

void SlotSeats::SyncSeatPlayers(const google::protobuf::RepeatedPtrField<UserInfo>& players) {
  SeatControl::SyncSeatPlayers(ReadPlayers(players));
}

void SlotSeats::SetPlayerSitDown(const UserInfo& player) {
  SeatControl::SetPlayerSitDown(ReadPlayer(player));
}

void SlotSeats::UpdateSeatBaseInfo(const UserInfo& player) {
  SeatControl::UpdateSeatBaseInfo(ReadPlayer(player));
}

void SlotSeats::UpdatePlayer(const SpinResultBroadcastMsg& push) {
  SeatPlace* seat = GetPlayerSeat(push.seat_id());
  if (!seat || !Holds(push.seat_id(), push.uid())) return;
  SeatRecord record{.playerId = push.uid(), .seatId = push.seat_id()};
  if (push.has_user_money()) record.playerMoney = Balance(push.user_money());
  if (push.has_exp_info()) record.exp = push.exp_info().all_exp();
  seat->SetPlayerInfo(record);
}

void SlotSeats::SetSelfMoney(int64_t /*amount*/) {}

void SlotSeats::UpdateSelfSeat(const SpinResultRspMsg& /*answer*/) {}

}  // namespace meja::slot
