/*
 * Fills in the rules record that sets this hall apart and compiles the shared hall controller for
 * this hall's message types. The constructor passes the record to the base, which holds it by
 * reference, so it has to be a namespace-scope constant that outlives the controller. The rules
 * dialog is reached through two free functions because the record stores plain function pointers.
 */
#include "Game99H/Game99HCtrl.h"

#include "Game99H/Desc99HControl.h"
#include "Game99H/PokerHand.h"
#include "GameBase/BankerHall/BankerHallCtrl.inl"
#include "GameBase/Hall/HallSeatRequests.h"

// The header declares this instantiation extern, so the bodies from the .inl are compiled here
// alone; without this line the users of that header would not link.
template class meja::BankerHallCtrl<meja::game99h::Game99HProtocol>;

namespace meja::game99h {
namespace {

constexpr GameType kTypes[] = {GameType::Game99H};

void OpenRules(int tab, PoolLine pool) {
  Module<Desc99HControl>().New({.tab = tab, .pool = std::move(pool)});
}

void CloseRules() { Module<Desc99HControl>().Close(); }

const BankerHallRules kHall{
    .types = kTypes,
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
    .counterClicks = false,
    .makeHand = PokerHand::Make,
    .openRules = OpenRules,
    .closeRules = CloseRules,
    .bankerView = "Banker99HView",
    .seats = {.ownMoneyScene = PaymentScene::Fastpay_99HPlus,
              .sendSit = SendHallSit<SitDownReqMsg, CLIENT_MSG99H_REQUEST_SIT>,
              .askNoSeatPage = AskNoSeatPage<NoSeatUserListReqMsg, CLIENT_MSG99H_GET_NOSEAT_LIST>}};

}  // namespace

Game99HCtrl::Game99HCtrl() : BankerHallCtrl(kHall) {}

void RegisterGame99H() { Module<Game99HCtrl>(); }

}  // namespace meja::game99h
