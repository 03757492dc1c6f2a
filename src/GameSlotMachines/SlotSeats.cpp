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

void SlotSeats::SetSelfMoney(int64_t /*amount*/) {}

void SlotSeats::UpdateSelfSeat(std::optional<int64_t> /*exp*/) {}

}  // namespace meja::slot
