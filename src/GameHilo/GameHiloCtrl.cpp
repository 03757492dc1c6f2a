/*
 * Describes the BigSmall game as a set of DiceRules, which the constructor hands to DiceCtrl; the
 * class adds no behaviour of its own.
 */
#include "GameHilo/GameHiloCtrl.h"

#include "Host/Runtime/Client.h"
#include "Net/GameServerCmd.h"

namespace meja::dice {
namespace {

constexpr GameType kTypes[] = {GameType::BigSmall};

// The scene and chipSelector belong together: DiceView looks the path up from the scene's root, so
// moving that node in BigSmallView means changing the path here.
constexpr DiceRules kSicBo{.types = kTypes,
                           .type = GameType::BigSmall,
                           .scene = "BigSmallView",
                           .chipSelector = "BetCtrl/BetCtrl",
                           .loginSuccess = GameServerCmd::Login_Room_Res,
                           .seatCount = 7,
                           .seatedByServer = true,
                           .hasOwnPanel = false,
                           .chipCount = 4,
                           .indicatorSeconds = 4,
                           .kickoutKeepsRoom = false,
                           .hasListMenu = false,
                           .ownPanelWins = false,
                           .bankruptScene = PaymentScene::Fastpay_HiloBankrupt,
                           .plusScene = PaymentScene::Fastpay_HiloPlus,
                           .betScene = PaymentScene::Fastpay_HiloBet};

}  // namespace

// kSicBo is a constant of the whole program, so the base may hold it by reference.
GameHiloCtrl::GameHiloCtrl() : DiceCtrl(kSicBo) {}

void RegisterGameHilo() { Module<GameHiloCtrl>(); }

}  // namespace meja::dice
