// What hold'em tells the table kit: its commands, payment scenes and seat states. Chat, props and
// tips go by the shared room commands, which are the kit's defaults.
#pragma once

#include "GameBase/Betting/OperateControl.h"
#include "GameBase/MenuControl.h"
#include "GameBase/RingTableCtrl.h"
#include "GameBase/Seats/RingRules.h"
#include "GamePoker/Names.h"
#include "Net/CommandCatalog.h"
#include "Net/Proto/RoomServerPoker.pb.h"

namespace meja::poker {

// kTable and the wire table both take this list, so a game added here is added to both.
inline constexpr GameType kTypes[] = {GameType::GamePoker, GameType::GamePokerSng};

// What travels on the socket at its tables.
const CommandTable& WireCommands();

inline constexpr TableRules kTable{
    .types = kTypes, .loginSuccess = SERVER_MSGPOKER_LOGINROOM_SUCCESS, .kickoutTakesExp = false};

// One controller serves both games and passes these to its base, so the match commands are present
// for the ring game as well.
inline constexpr RingCommands kRingCommands{.autoCarry = SERVER_MSGPOKER_AUTO_CARRY,
                                            .matchStart = SERVER_MSGPOKER_MATCH_START,
                                            .matchRank = SERVER_MSGPOKER_MATCH_RANK,
                                            .matchStateChange = SERVER_MSGPOKER_MATCH_STAT_CHANGE,
                                            .matchOver = SERVER_MSGPOKER_SNG_OVER};

// RegisterGamePoker opens the same rulesView for the rules screen, so a new name here changes both
// ways in.
inline constexpr MenuRules kMenu{.standUp = GameServerCmd::User_StandUp_Req,
                                 .payScene = PaymentScene::Fastpay_PokerPayBtn,
                                 .rulesView = "DescPokerView",
                                 .debounceSeconds = 1};

// Slots 2 to 4 belong to the three quick-raise buttons and slot 5 to the raise. A quick button's
// text follows the slot's content and not its number, so the same button can carry another label;
// a content that QuickRaiseName does not know gives an empty one.
inline constexpr OperateRules kOperate{
    .choiceCommand = CLIENT_MSGPOKER_REQ_CHOICE,
    .raiseSlot = 5,
    .quickRaises = {{{2, "BtnRaise_1"}, {3, "BtnRaise_2"}, {4, "BtnRaise_3"}}},
    .quickLabel = [](const ActionSlot& slot) { return QuickRaiseName(slot.content); },
    .showsDisabled = false,
    .fixedRaiseLabel = [](int64_t amount) { return Format(_txt("加注%s"), numberFormat(amount)); }};

// Translates the server's status code into the kit's state. The controller passes it to
// SeatRecord::From and kRing holds it as readState, so both read a code alike. A new server status
// needs a row here.
constexpr SeatState ReadSeatState(int userStatus) {
  using enum SeatState;
  constexpr SeatStateCode kStates[] = {
      {USER_STATE_READY, Ready},       {USER_STATE_CEKPOKER, Checked},
      {USER_STATE_CALL, Called},       {USER_STATE_LKUT, Raised},
      {USER_STATE_GIVEUP, Folded},     {USER_STATE_ALLIN, AllIn},
      {USER_STATE_CHOICING, Choosing}, {USER_STATE_WAITOTHER, WaitingForOthers},
      {USER_STATE_STAND, Standing},    {USER_STATE_SETTLE, Settling},
      {USER_STATE_OUT, Out},
  };
  return FindSeatState(kStates, userStatus);
}

// The states of a player still in the hand; AllIn is among them because the stake is still at play
// though no more choices follow. Ready, Folded, Standing, Settling and Out are left out. kRing
// uses the complement both for dimming and for leaving freely, so a state added here is taken out
// of both.
inline constexpr SeatStates kPlaying{SeatState::Checked,  SeatState::Called,
                                     SeatState::Raised,   SeatState::AllIn,
                                     SeatState::Choosing, SeatState::WaitingForOthers};

// The idle places follow from the room's seat count.
inline constexpr RingRules kRing{.sitDown = CLIENT_MSGPOKER_REQUEST_SIT,
                                 .sitDownScene = PaymentScene::Fastpay_PokerSitdown,
                                 .carryScene = PaymentScene::Fastpay_PokerCarryGold,
                                 .bankruptScene = PaymentScene::Fastpay_PokerBankrupt,
                                 .readState = ReadSeatState,
                                 .playing = kPlaying,
                                 .dimmed = ~kPlaying,
                                 .freeToLeave = ~kPlaying,
                                 .foldLabel = TextKey{"[9a9ba6]弃牌[-]"},
                                 .moneyExcludesCarry = true};

}  // namespace meja::poker
