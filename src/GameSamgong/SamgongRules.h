// What the Samgong table tells the table kit: its login, its menu, chat and props, which travel
// under the shared room commands, the dealer's tips, and the rules box that its menu and the room
// list open.
#pragma once

#include "GameBase/ChatControl.h"
#include "GameBase/DealerControl.h"
#include "GameBase/MenuControl.h"
#include "GameBase/PropControl.h"
#include "Net/Proto/RoomServerSamgong.pb.h"

namespace meja::samgong {

inline constexpr GameType kTypes[] = {GameType::GameSamgong};

// The kick-out, the leave answer and the props at a player travel under the shared commands in
// the table's own bodies.
inline constexpr TableReaders kReaders = TableReadersOf<TickoutRoomPushMsg, LeaveRoomRepMsg>();
inline constexpr PropMessages kPropMessages = PropMessagesOf<GivePropReqMsg, UserGivePropPushMsg>();

// A kick-out brings the gold back but leaves the experience; playing on after it asks for the same
// room, unless the server was upgraded.
inline constexpr TableRules kTable{.types = kTypes,
                                   .loginSuccess = SERVER_MSG_SAM_LOGINROOM_SUCCESS,
                                   .kickoutTakesExp = false,
                                   .kickoutKeepsRoom = true,
                                   .readers = &kReaders};

inline constexpr std::string_view kRulesView = "PokerDescSamView";

// Leaving, standing up and changing table go at once, without a question, and share one guard
// against a quick second tap. The room rewards box opens where it was laid out.
inline constexpr MenuRules kMenu{.standUp = GameServerCmd::User_StandUp_Req,
                                 .payScene = PaymentScene::Fastpay_SamgongPayBtn,
                                 .rulesView = kRulesView,
                                 .hasFeedback = true,
                                 .hasSoundSwitch = true,
                                 .asksBeforeLeaving = false,
                                 .rewardsBesideChest = false,
                                 .debounceSeconds = 1};

// A spectator is told that he may not chat, throw props or tip.
inline constexpr ChatRules kChat{.spectators = SpectatorRule::Notice};
inline constexpr PropRules kProps{.spectators = SpectatorRule::Notice, .messages = &kPropMessages};
inline constexpr DealerRules kDealer{.spectators = SpectatorRule::Notice};

// The house hand's seat, beside the ring.
inline constexpr int kHouseSeat = 9;

}  // namespace meja::samgong
