#include "GameSakongH/GameSakongHCtrl.h"

#include "GameBase/BankerHall/BankerHallCtrl.inl"
#include "GameBase/Hall/HallSeatRequests.h"

template class meja::BankerHallCtrl<meja::sakongh::GameSakongHProtocol>;

namespace meja::sakongh {
namespace {

constexpr GameType kTypes[] = {GameType::GameSakongH};

const BankerHallRules kHall{
    .types = kTypes,
    .type = GameType::GameSakongH,
    .scene = "GameSakongHView",
    .commands = MEJA_HALL_COMMAND_IDS(MSGSAKONGH),
    .cardsPerHand = 3,
    .payout = HallPayout::LosersPayIn,
    .bankruptScene = PaymentScene::Fastpay_SakongHBankrupt,
    .zeroWinIsDraw = true,
    .hitPoolTab = 3,
    .hasRoomActivity = false,
    .counterClicks = true,
    .seats = {
        .ownMoneyScene = PaymentScene::Fastpay_SakongHPlus,
        .sendSit = SendHallSit<SitDownReqMsg, CLIENT_MSGSAKONGH_REQUEST_SIT>,
        .askNoSeatPage = AskNoSeatPage<NoSeatUserListReqMsg, CLIENT_MSGSAKONGH_GET_NOSEAT_LIST>}};

}  // namespace

GameSakongHCtrl::GameSakongHCtrl() : BankerHallCtrl(kHall) {}

void RegisterGameSakongH() { Module<GameSakongHCtrl>(); }

}  // namespace meja::sakongh
