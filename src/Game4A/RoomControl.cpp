#include "Game4A/RoomControl.h"

#include "Common/Amount.h"

namespace meja::game4a {
namespace {

constexpr TurnRoomRules kRoom{};

}  // namespace

RoomControl::RoomControl(TableCtrl& table, Node layer, std::function<SeatControl*()> seats,
                         std::function<void(int count)> setPokerCount)
    : TurnRoomControl(table, layer, kRoom, std::move(seats)),
      setPokerCount_(std::move(setPokerCount)) {}

void RoomControl::SetRoomConfig(const RoomConfig& config) {
  TurnRoomControl::SetRoomConfig(config.room_id(), Amount(config.room_ante()));
}

void RoomControl::SetRoomInfo(const RoomInfo& info, bool isSync) {
  TurnRoomControl::SetRoomInfo(info.bank_seatid(), isSync);
  setPokerCount_(info.table_poker());
}

void RoomControl::ShowEffect(int, Mark) {}

}  // namespace meja::game4a
