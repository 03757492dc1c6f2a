// What the Susun table sets for the kit's menu, chat and props, which travel under the shared room
// commands, and the rules box that its menu and the room list open.
#pragma once

#include "GameBase/ChatControl.h"
#include "GameBase/MenuControl.h"
#include "GameBase/PropControl.h"
#include "GameBase/TurnTable/TurnMenu.h"

namespace meja::susun {

// Leaving, standing up and changing table go at once, and share one guard against a quick second
// tap. The room rewards box opens where it was laid out.
inline constexpr MenuRules kMenu = TurnMenuRules({.standUp = GameServerCmd::User_StandUp_Req,
                                                  .payScene = PaymentScene::Fastpay_SusunPayBtn,
                                                  .rulesView = "PokerDescSusunView",
                                                  .rewardsBesideChest = false});

// A spectator is told that he may not chat; his props go nowhere, without a word.
inline constexpr ChatRules kChat{.spectators = SpectatorRule::Notice};
inline constexpr PropRules kProps{.spectators = SpectatorRule::Silence};

}  // namespace meja::susun
