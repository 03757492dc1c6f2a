/*
 * Sets up the shared banker hall for this game: kHall gives it the game's commands, payment
 * scenes, hand maker and rules dialog, and the controller only passes that record to its base.
 */
#include "GameSakongH/GameSakongHCtrl.h"

#include "GameBase/BankerHall/BankerHallCtrl.inl"
#include "GameBase/Hall/HallSeatRequests.h"
#include "GameSakongH/DescSakongHControl.h"
#include "GameSakongH/PokerHand.h"

// Pairs with the extern template declaration in the header: the hall's member bodies come from the
// .inl, and this is where they are instantiated for this protocol.
template class meja::BankerHallCtrl<meja::sakongh::GameSakongHProtocol>;

namespace meja::sakongh {
namespace {

constexpr GameType kTypes[] = {GameType::GameSakongH};

// A tab of 0 or less means no choice, and the dialog then opens its first page; 3 opens page 3.
void OpenRules(int tab, PoolLine pool) {
  Module<DescSakongHControl>().New(
      {.tab = tab > 0 ? std::optional(tab) : std::nullopt, .pool = std::move(pool)});
}

void CloseRules() { Module<DescSakongHControl>().Close(); }

const BankerHallRules kHall{
    .types = kTypes,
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
    .counterClicks = true,
    .makeHand = PokerHand::Make,
    .openRules = OpenRules,
    .closeRules = CloseRules,
    .bankerView = "BankerSakongHView",
    .seats = {
        .ownMoneyScene = PaymentScene::Fastpay_SakongHPlus,
        .sendSit = SendHallSit<SitDownReqMsg, CLIENT_MSGSAKONGH_REQUEST_SIT>,
        .askNoSeatPage = AskNoSeatPage<NoSeatUserListReqMsg, CLIENT_MSGSAKONGH_GET_NOSEAT_LIST>}};

}  // namespace

GameSakongHCtrl::GameSakongHCtrl() : BankerHallCtrl(kHall) {}

// Naming the module is the whole registration.
void RegisterGameSakongH() { Module<GameSakongHCtrl>(); }

}  // namespace meja::sakongh
