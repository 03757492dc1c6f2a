#include "GameSakongH/GameSakongHCtrl.h"

#include "GameBase/BankerHall/BankerHallCtrl.inl"

template class meja::BankerHallCtrl<meja::sakongh::GameSakongHProtocol>;

namespace meja::sakongh {
namespace {

constexpr GameType kTypes[] = {GameType::GameSakongH};

const BankerHallRules kHall{.types = kTypes,
                            .type = GameType::GameSakongH,
                            .scene = "GameSakongHView",
                            .commands = MEJA_HALL_COMMAND_IDS(MSGSAKONGH),
                            .cardsPerHand = 3,
                            .payout = HallPayout::LosersPayIn,
                            .bankruptScene = PaymentScene::Fastpay_SakongHBankrupt,
                            .betScene = PaymentScene::Fastpay_SakongHBet,
                            .zeroWinIsDraw = true,
                            .hitPoolTab = 3,
                            .hasRoomActivity = false,
                            .counterClicks = true};

}  // namespace

GameSakongHCtrl::GameSakongHCtrl() : BankerHallCtrl(kHall) {}

void RegisterGameSakongH() { Module<GameSakongHCtrl>(); }

}  // namespace meja::sakongh
