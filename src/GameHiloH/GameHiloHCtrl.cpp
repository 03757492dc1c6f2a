/*
 * Describes the ExtendH game as a set of DiceRules for DiceCtrl, the same base that runs the
 * BigSmall table, so the two games differ here in their values and not in code.
 */
#include "GameHiloH/GameHiloHCtrl.h"

#include "Host/Runtime/Client.h"
#include "Net/GameServerCmd.h"

namespace meja::dice {
namespace {

constexpr GameType kTypes[] = {GameType::ExtendH};

// In this scene BetCtrl hangs under BetLayer, and DiceView resolves chipSelector from the root, so
// the path has to follow the layout of ExtendHView.
constexpr DiceRules kHall{.types = kTypes,
                          .type = GameType::ExtendH,
                          .scene = "ExtendHView",
                          .chipSelector = "BetLayer/BetCtrl",
                          .loginSuccess = GameServerCmd::Login_RoomHiloH_Res,
                          .seatCount = 6,
                          .seatedByServer = false,
                          .hasOwnPanel = true,
                          .chipCount = 5,
                          .indicatorSeconds = 5,
                          .kickoutKeepsRoom = true,
                          .hasListMenu = true,
                          .ownPanelWins = true,
                          .bankruptScene = PaymentScene::Fastpay_HiloHBankrupt,
                          .plusScene = PaymentScene::Fastpay_HiloHPlus,
                          .betScene = PaymentScene::Fastpay_HiloHBet};

}  // namespace

GameHiloHCtrl::GameHiloHCtrl() : DiceCtrl(kHall) {}

void RegisterGameHiloH() { Module<GameHiloHCtrl>(); }

}  // namespace meja::dice
