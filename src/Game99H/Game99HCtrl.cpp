#include "Game99H/Game99HCtrl.h"

#include "GameBase/BankerHall/BankerHallCtrl.inl"

template class meja::BankerHallCtrl<meja::game99h::Game99HProtocol>;

namespace meja::game99h {
namespace {

constexpr GameType kTypes[] = {GameType::Game99H};

const BankerHallRules kHall{.types = kTypes,
                            .type = GameType::Game99H,
                            .scene = "Game99HView",
                            .commands = MEJA_HALL_COMMAND_IDS(MSG99H),
                            .cardsPerHand = 4,
                            .payout = HallPayout::ThroughBanker,
                            .bankruptScene = PaymentScene::Fastpay_99HBankrupt,
                            .betScene = PaymentScene::Fastpay_99HBet,
                            .zeroWinIsDraw = false,
                            .hitPoolTab = 4,
                            .hasRoomActivity = true,
                            .counterClicks = false};

}  // namespace

Game99HCtrl::Game99HCtrl() : BankerHallCtrl(kHall) {}

void RegisterGame99H() { Module<Game99HCtrl>(); }

}  // namespace meja::game99h
