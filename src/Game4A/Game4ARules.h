// What the card-compare table tells the kit's menu, chat and props: its own commands, its pay
// button's scene and its rules box.
#pragma once

#include "GameBase/ChatControl.h"
#include "GameBase/MenuControl.h"
#include "GameBase/PropControl.h"
#include "GameBase/TurnTable/TurnMenu.h"
#include "Net/Proto/RoomServer4A.pb.h"

namespace meja::game4a {

// The player leaves and changes table without a question; the room rewards keep their own place.
inline constexpr MenuRules kMenu = TurnMenuRules({.leave = CLIENT_MSG4A_LEAVE_ROOM,
                                                  .payScene = PaymentScene::Fastpay_4APayBtn,
                                                  .rulesView = "PokerDesc4AView",
                                                  .rewardsBesideChest = false});

// A watcher is told that he may not chat.
inline constexpr ChatRules kChat{.request = CLIENT_MSG4A_USER_CHAT,
                                 .push = CLIENT_MSG4A_USER_CHAT,
                                 .spectators = SpectatorRule::Notice};

// A watcher's prop goes nowhere, without a word; the table has no dealer.
inline constexpr PropRules kProps{.toPlayer = CLIENT_MSG4A_REQUEST_FACEPROP,
                                  .toPlayerPush = SERVER_MSG4A_REP_FACEPROP,
                                  .spectators = SpectatorRule::Silence};

}  // namespace meja::game4a
