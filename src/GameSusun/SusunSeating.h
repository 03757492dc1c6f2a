// What the Susun table's messages say of its players, as the turn-table kit's plain records, and
// how the kit's seats behave at this table: four seats, one may watch and sit on a free one, each
// seat names whether its player is still arranging his rows, and the turn of the table is kept from
// the last sync that seated the player, even after he has left it.
#pragma once

#include <vector>

#include "GameBase/TurnTable/TurnRules.h"
#include "Net/Proto/RoomServerSusun.pb.h"

namespace meja::susun {

inline constexpr SeatStateCode kSeatStates[] = {
    {USER_STATE_READY, SeatState::Ready},
    {USER_STATE_DEALCARDS, SeatState::Arranging},
    {USER_STATE_FINICARDS, SeatState::Confirmed},
    {USER_STATE_STAND, SeatState::Standing},
    {USER_STATE_WAIT_POKER, SeatState::WaitingForOthers},
    {USER_STATE_VS_POKER, SeatState::Settling},
};

inline SeatState ReadSeatState(int userStatus) { return FindSeatState(kSeatStates, userStatus); }

// A sub-record that the message lacks leaves its fields absent, so that the seat keeps them. The
// game's change is the money won or lost in the whole game: the money label shows it, and it counts
// the game as won or lost. The hand holds the thirteen codes in row order and the special hand.
SeatRecord ReadPlayer(const PlayerInfo& player);
std::vector<SeatRecord> ReadPlayers(const google::protobuf::RepeatedPtrField<PlayerInfo>& players);

// Asks for the server seat; the answer fills it, and the next sync seats the player.
void SendSitDown(int seatId);

inline constexpr SeatStateLabel kStateLabels[] = {
    {.state = SeatState::Arranging, .text = "组牌中..."},
    {.state = SeatState::Confirmed, .text = "已完成", .gold = true},
};

inline constexpr TurnSeatRules kSeatRules{
    .selfSeatFixed = false,
    .playing = {SeatState::Arranging, SeatState::Confirmed, SeatState::WaitingForOthers,
                SeatState::Settling},
    .startState = SeatState::Unknown,
    .tally = TallyField::AllAddMoney,
    .winnerEffect = false,
    .accountWritesBalance = false,
    .sendSitDown = SendSitDown,
    .sitDownScene = PaymentScene::Fastpay_SusunSitdown,
    .bankruptScene = PaymentScene::Fastpay_SusunBankrupt,
    .keepsOffset = true,
    .sitdownAnim = true,
    .stateLabels = kStateLabels,
};

}  // namespace meja::susun
