// What the Remi table's messages say of its players, as the turn-table kit's plain records, and how
// the kit's seats and room control behave at this table: one may watch without a seat and sit on a
// free one, each seat keeps a running score and a turn ring, and the room points at the turn.
#pragma once

#include <vector>

#include "GameBase/TurnTable/TurnRules.h"
#include "Net/Proto/RoomServerRemi.pb.h"

namespace meja::remi {

inline constexpr SeatStateCode kSeatStates[] = {
    {USER_STATE_READY, SeatState::Ready},
    {USER_STATE_GETTING, SeatState::Drawing},
    {USER_STATE_PUSHING, SeatState::Discarding},
    {USER_STATE_PLAY_WAITING, SeatState::WaitingForOthers},
    {USER_STATE_WAIT_SETTLE, SeatState::Settling},
    {USER_STATE_STAND, SeatState::Standing},
};

inline SeatState ReadSeatState(int userStatus) { return FindSeatState(kSeatStates, userStatus); }

// A sub-record that the message lacks leaves its fields absent, so that the seat keeps them. The
// hand's cards come with their meld marks; the game's change counts the game as won or lost.
SeatRecord ReadPlayer(const PlayerInfo& player);
std::vector<SeatRecord> ReadPlayers(const google::protobuf::RepeatedPtrField<PlayerInfo>& players);

// Asks for the server seat; the answer fills it, and the next sync seats the player.
void SendSitDown(int seatId);

inline constexpr TurnSeatRules kSeatRules{
    .selfSeatFixed = false,
    .playing = {SeatState::Drawing, SeatState::Discarding, SeatState::WaitingForOthers,
                SeatState::Settling},
    .startState = SeatState::Unknown,
    .tally = TallyField::CurAddMoney,
    .winnerEffect = false,
    .accountWritesBalance = false,
    .turnSound = SoundName::GameRound,
    .sendSitDown = SendSitDown,
    .sitDownScene = PaymentScene::Fastpay_RemiSitdown,
    .bankruptScene = PaymentScene::Fastpay_RemiBankrupt,
    .keepsOffset = false,
    .sitdownAnim = true,
};

inline constexpr TurnRoomRules kRoomRules{
    .waitPanel = WaitPanel::BySeats,
    .hasTurnAlarm = true,     // At the middle, counting to the next hand.
    .hasBetweenGames = true,  // After a hand, for the result's time.
    .hasStartEffect = false,
    .hasPassEffect = false,
    .hasEndTypes = false,
    .hasTurnPointer = true,
    .hasWinEffect = true,
    .shakeFrom = 0,
};

// Whether the room info says that the table ends a game or closes, when a full table waits.
constexpr bool IsSettling(int roomStatus) {
  return roomStatus == TABLE_STATE_CLOSING || roomStatus == TABLE_STATE_SETTLE;
}

}  // namespace meja::remi
