// The slot room's five seats: the turn-table kit's, with the player's own always at the bottom and
// the others turned from the sync's seat ids. The own seat shows the balance as the reels run.
#pragma once

#include <optional>
#include <vector>

#include "GameBase/TurnTable/SeatControl.h"
#include "Net/Proto/RoomServerSlot.pb.h"

namespace meja::slot {

inline constexpr TurnSeatRules kSeatRules{
    .seatCount = 5,
    .selfSeatFixed = true,
    .startState = SeatState::Unknown,
    .turnSound = {},
};

SeatRecord ReadPlayer(const UserInfo& player);
std::vector<SeatRecord> ReadPlayers(const google::protobuf::RepeatedPtrField<UserInfo>& players);

class SlotSeats : public SeatControl {
 public:
  SlotSeats(TableCtrl& table, Node layer);

  // Shows an amount on the own seat without changing its money.
  void SetSelfMoney(int64_t amount);
  // The own seat takes the player's balance, and the experience where a spin brings it.
  void UpdateSelfSeat(std::optional<int64_t> exp);
};

}  // namespace meja::slot
