// What QiuQiu tells the table kit: its commands, payment scenes and seat states.
#pragma once

#include "GameBase/Betting/OperateControl.h"
#include "GameBase/ChatControl.h"
#include "GameBase/Chips/ChipsControl.h"
#include "GameBase/DealerControl.h"
#include "GameBase/MenuControl.h"
#include "GameBase/PropControl.h"
#include "GameBase/RingTableCtrl.h"
#include "GameBase/Seats/RingRules.h"
#include "Net/CommandCatalog.h"
#include "Net/Proto/RoomServer99.pb.h"

namespace meja::game99 {

// Both modes share one set of rules, so a change to a constant below reaches the ring game and the
// sit-and-go alike.
inline constexpr GameType kTypes[] = {GameType::Game99, GameType::Game99Sng};

// What travels on the socket at its tables.
const CommandTable& WireCommands();

inline constexpr TableRules kTable{.types = kTypes,
                                   .loginSuccess = SERVER_MSG99_LOGINROOM_SUCCESS,
                                   .leaveReply = SERVER_MSG99_REP_LEAVE_ROOM};

inline constexpr RingCommands kRingCommands{.autoCarry = SERVER_MSG99_AUTO_CARRY,
                                            .matchStart = SERVER_MSG99_MATCH_START,
                                            .matchRank = SERVER_MSG99_MATCH_RANK,
                                            .matchStateChange = SERVER_MSG99_MATCH_STAT_CHANGE,
                                            .matchOver = SERVER_MSG99_SNG_OVER};

inline constexpr MenuRules kMenu{.standUp = CLIENT_MSG99_REQUEST_STANDUP,
                                 .payScene = PaymentScene::Fastpay_99PayBtn,
                                 .rulesView = "PokerDesc99View",
                                 .hasFeedback = true,
                                 .hasSoundSwitch = true,
                                 .hasRoomActivity = true,
                                 .hasMiniSlot = true};

// The request and the push are the same command: a chat line comes back under the number it was
// sent with, unlike props and tips, whose pushes have SERVER_ numbers of their own.
inline constexpr ChatRules kChat{.request = CLIENT_MSG99_USER_CHAT,
                                 .push = CLIENT_MSG99_USER_CHAT,
                                 .spectators = SpectatorRule::Notice};

// Props thrown at a player and props thrown at the dealer travel as two separate pairs of request
// and push.
inline constexpr PropRules kProps{.toPlayer = CLIENT_MSG99_REQUEST_FACEPROP,
                                  .toPlayerPush = SERVER_MSG99_REP_FACEPROP,
                                  .toDealer = CLIENT_MSG99_FACEPROP_DEALER,
                                  .toDealerPush = SERVER_MSG99_FACEPROP_DEALER,
                                  .spectators = SpectatorRule::Notice};

inline constexpr DealerRules kDealer{.tip = CLIENT_MSG99_REQUEST_TIP,
                                     .tipPush = SERVER_MSG99_USER_GIVE_TIP,
                                     .spectators = SpectatorRule::Notice};

inline const ChipRules kChips{.crowdedFrom = 6, .crowdedCentre = {0, 2}, .crowdedScale = 0.75};

// The number in a quick raise is not the one in its button's name: 3 goes with BtnRaise5 and 5
// with BtnRaise6, so neither can be derived from the other. The number 4 is absent from the list
// because raiseSlot has it. The label shows a slot's minMoney.
inline constexpr OperateRules kOperate{
    .choiceCommand = CLIENT_MSG99_REQ_CHOICE,
    .raiseSlot = 4,
    .quickRaises = {{{2, "BtnRaise2"}, {3, "BtnRaise5"}, {5, "BtnRaise6"}}},
    .quickLabel = [](const ActionSlot& slot) { return numberFormat(slot.minMoney); }};

// Translates the server's user status into the table kit's seat state. It is constexpr and
// captures nothing, so kRing can hold it as a plain function, and ReadSeat uses the same one.
constexpr SeatState ReadSeatState(int userStatus) {
  using enum SeatState;
  // The names do not line up one to one. USER_STATE_CHECKED becomes Confirmed and
  // USER_STATE_CHECKING becomes Arranging, both from the adjust phase, while the betting action
  // Checked comes from USER_STATE_CEKPOKER.
  constexpr SeatStateCode kStates[] = {
      {USER_STATE_READY, Ready},
      {USER_STATE_CEKPOKER, Checked},
      {USER_STATE_CALL, Called},
      {USER_STATE_LKUT, Raised},
      {USER_STATE_GIVEUP, Folded},
      {USER_STATE_ALLIN, AllIn},
      {USER_STATE_CHOICING, Choosing},
      {USER_STATE_WAITOTHER, WaitingForOthers},
      {USER_STATE_CHECKING, Arranging},
      {USER_STATE_CHECKED, Confirmed},
      {USER_STATE_SETTLE, Settling},
      {USER_STATE_STAND, Standing},
      {USER_STATE_OUT, Out},
  };
  return FindSeatState(kStates, userStatus);
}

// The playing states are given by exclusion, so a state newly added to SeatState counts as playing
// until it is listed here. Folded is not excluded: a folded seat still counts as playing, though
// it is dimmed and free to leave.
inline constexpr RingRules kRing{
    .sitDown = CLIENT_MSG99_REQUEST_SIT,
    .sitDownScene = PaymentScene::Fastpay_99Sitdown,
    .carryScene = PaymentScene::Fastpay_99CarryGold,
    .bankruptScene = PaymentScene::Fastpay_99Bankrupt,
    .readState = ReadSeatState,
    .playing = ~SeatStates{SeatState::Unknown, SeatState::Ready, SeatState::Settling,
                           SeatState::Standing, SeatState::Out},
    .dimmed = {SeatState::Folded, SeatState::Ready, SeatState::Standing, SeatState::Out},
    .freeToLeave = {SeatState::Folded, SeatState::Ready},
    .foldLabel = TextKey{"[81828a]弃牌[-]"},
    .reportsVipRise = true};

// A template, so that different messages can be read by the same code. Passing ReadSeatState here
// means that the record's status is already a SeatState and not the server's number.
template <class Message>
SeatRecord ReadSeat(const Message& message) {
  return SeatRecord::From(message, ReadSeatState);
}

// Keeps the order of the messages; an empty list gives an empty vector.
template <class Messages>
std::vector<SeatRecord> ReadSeats(const Messages& messages) {
  std::vector<SeatRecord> records;
  for (const auto& message : messages) records.push_back(ReadSeat(message));
  return records;
}

}  // namespace meja::game99
