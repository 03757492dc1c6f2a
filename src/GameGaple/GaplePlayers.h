// What the domino table's messages say of its players, as the turn-table kit's plain records.
#pragma once

#include <vector>

#include "GameBase/Seats/SeatRecord.h"
#include "Net/Proto/RoomServerGaple.pb.h"

namespace meja::gaple {

inline constexpr SeatStateCode kSeatStates[] = {
    {USER_STATE_READY, SeatState::Ready},
    {USER_STATE_CHOICING, SeatState::Choosing},
    {USER_STATE_WAITOTHER, SeatState::WaitingForOthers},
    {USER_STATE_STAND, SeatState::Standing},
};

inline SeatState ReadSeatState(int userStatus) { return FindSeatState(kSeatStates, userStatus); }

// A sub-record that the message lacks leaves its fields absent, so that the seat keeps them.
SeatRecord ReadPlayer(const PlayerInfo& player);
std::vector<SeatRecord> ReadPlayers(const google::protobuf::RepeatedPtrField<PlayerInfo>& players);

}  // namespace meja::gaple
