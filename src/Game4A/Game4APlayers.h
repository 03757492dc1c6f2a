// What the card-compare table's messages say of its players, as the turn-table kit's plain records.
#pragma once

#include <vector>

#include "GameBase/Seats/SeatRecord.h"
#include "Net/Proto/RoomServer4A.pb.h"

namespace meja::game4a {

inline constexpr SeatStateCode kSeatStates[] = {
    {USER_STATE_READY, SeatState::Ready},
    {USER_STATE_GET_POKER, SeatState::Drawing},
    {USER_STATE_THROW_POKER, SeatState::Discarding},
    {USER_STATE_WAITOTHER, SeatState::WaitingForOthers},
    {USER_STATE_STAND, SeatState::Standing},
};

inline SeatState ReadSeatState(int userStatus) { return FindSeatState(kSeatStates, userStatus); }

// A sub-record that the message lacks leaves its fields absent, so that the seat keeps them.
// A money group without a game's change brings a change of 0.
SeatRecord ReadPlayer(const PlayerInfo& player);
std::vector<SeatRecord> ReadPlayers(const google::protobuf::RepeatedPtrField<PlayerInfo>& players);

}  // namespace meja::game4a
