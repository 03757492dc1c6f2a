/*
 * Translates a payment scene into the two texts that the server side uses, its tag and its gift
 * list key, and turns a tag back into a scene. One constant table serves both directions: RowOf
 * searches it by scene, SceneOfTag by tag. A scene without a row gives empty texts, and an unknown
 * tag gives no scene. The returned views point at string literals, so they stay valid for the
 * whole run.
 */
#include "Common/PaymentScene.h"

namespace meja {
namespace {

using enum PaymentScene;

// The defaults carry meaning: a row written with two values has no gift key, and a row built from
// nothing stands for None with both texts empty.
struct SceneRow {
  PaymentScene scene = None;
  std::string_view tag = {};
  std::string_view giftKey = {};
};

// Scene and tag are unique here, as the searches stop at the first match, but many scenes share a
// gift key, so a key cannot be turned back into one scene. Most tags are the enumerator without
// its underscore, yet not all: Store_Bust is "StoreBankrupt", Giftnoble_Lobby is
// "GiftnobleLobbyBtn", Magicbox_Lobby is "MagicboxLobbyBtn" and FirstPay_LobbyRank is
// "FirstpayLobbyRank". A tag must therefore be looked up, not derived. None has no row, and the
// Store_ rows leave the gift key out.
constexpr SceneRow kScenes[] = {
    {Fastpay_4APayBtn, "Fastpay4APayBtn", "discount"},
    {Fastpay_99AutoSit, "Fastpay99AutoSit", "sitdown"},
    {Fastpay_99Bankrupt, "Fastpay99Bankrupt", "bankrupt"},
    {Fastpay_99CarryGold, "Fastpay99CarryGold", "discount"},
    {Fastpay_99HBanker, "Fastpay99HBanker", "banker"},
    {Fastpay_99HBankrupt, "Fastpay99HBankrupt", "bankrupt"},
    {Fastpay_99HBet, "Fastpay99HBet", "bet"},
    {Fastpay_99HPlus, "Fastpay99HPlus", "discount"},
    {Fastpay_99HSitdown, "Fastpay99HSitdown", "sitdown"},
    {Fastpay_99PayBtn, "Fastpay99PayBtn", "discount"},
    {Fastpay_99Sitdown, "Fastpay99Sitdown", "sitdown"},
    {Fastpay_BuyGift, "FastpayBuyGift", "bankrupt"},
    {Fastpay_GaplePayBtn, "FastpayGaplePayBtn", "discount"},
    {Fastpay_HiloBankrupt, "FastpayHiloBankrupt", "bankrupt"},
    {Fastpay_HiloBet, "FastpayHiloBet", "bet"},
    {Fastpay_HiloHBankrupt, "FastpayHiloHBankrupt", "bankrupt"},
    {Fastpay_HiloHBet, "FastpayHiloHBet", "bet"},
    {Fastpay_HiloHPlus, "FastpayHiloHPlus", "discount"},
    {Fastpay_HiloHSitdown, "FastpayHiloHSitdown", "sitdown"},
    {Fastpay_HiloPlus, "FastpayHiloPlus", "discount"},
    {Fastpay_LoginRoom, "FastpayLoginRoom", "enter_room"},
    {Fastpay_LogoutGame, "FastpayLogoutGame", "bankrupt"},
    {Fastpay_Matching, "FastpayMatching", "bankrupt"},
    {Fastpay_PlayGift, "FastpayPlayGift", "play_gifts"},
    {Fastpay_PokerAutoSit, "FastpayPokerAutoSit", "sitdown"},
    {Fastpay_PokerBankrupt, "FastpayPokerBankrupt", "bankrupt"},
    {Fastpay_PokerCarryGold, "FastpayPokerCarryGold", "discount"},
    {Fastpay_PokerPayBtn, "FastpayPokerPayBtn", "discount"},
    {Fastpay_PokerSitdown, "FastpayPokerSitdown", "sitdown"},
    {Fastpay_Props, "FastpayProps", "tip"},
    {Fastpay_Quiz, "FastpayQuiz", "bankrupt"},
    {Fastpay_RemiBankrupt, "FastpayRemiBankrupt", "bankrupt"},
    {Fastpay_RemiPayBtn, "FastpayRemiPayBtn", "discount"},
    {Fastpay_RemiSitdown, "FastpayRemiSitdown", "sitdown"},
    {Fastpay_RoomPlayer, "FastpayRoomPlayer", "player"},
    {Fastpay_SakongHBanker, "FastpaySakongHBanker", "banker"},
    {Fastpay_SakongHBankrupt, "FastpaySakongHBankrupt", "bankrupt"},
    {Fastpay_SakongHBet, "FastpaySakongHBet", "bet"},
    {Fastpay_SakongHPlus, "FastpaySakongHPlus", "discount"},
    {Fastpay_SakongHSitdown, "FastpaySakongHSitdown", "sitdown"},
    {Fastpay_SamgongAutoSit, "FastpaySamgongAutoSit", "sitdown"},
    {Fastpay_SamgongBankrupt, "FastpaySamgongBankrupt", "bankrupt"},
    {Fastpay_SamgongCarryGold, "FastpaySamgongCarryGold", "discount"},
    {Fastpay_SamgongPayBtn, "FastpaySamgongPayBtn", "discount"},
    {Fastpay_SamgongSitdown, "FastpaySamgongSitdown", "sitdown"},
    {Fastpay_SlotJackpot, "FastpaySlotJackpot"},
    {Fastpay_SlotSpin, "FastpaySlotSpin", "bankrupt"},
    {Fastpay_SusunBankrupt, "FastpaySusunBankrupt", "bankrupt"},
    {Fastpay_SusunPayBtn, "FastpaySusunPayBtn", "discount"},
    {Fastpay_SusunSitdown, "FastpaySusunSitdown", "sitdown"},
    {Fastpay_Tips, "FastpayTips", "tip"},
    {Fastpay_VipExpression, "FastpayVipExpression", "discount"},
    {FirstPay_LobbyRank, "FirstpayLobbyRank", "firstpay"},
    {Firstpay_Bankrupt, "FirstpayBankrupt", "firstpay"},
    {Firstpay_Btn, "FirstpayBtn", "firstpay"},
    {Giftnoble_Lobby, "GiftnobleLobbyBtn", "noble_icon3"},
    {Magicbox_Bankrupt, "MagicboxBankrupt", "magicbox"},
    {Magicbox_Lobby, "MagicboxLobbyBtn", "magicbox"},
    {Magicbox_LobbyRank, "MagicboxLobbyRank", "magicbox"},
    {Multi_ModeIds, "MultiModeIds", "multi_mode_ids"},
    {Pesta_Lobby, "PestaLobby", "paypoker"},
    {Proppay_RoomGaple, "ProppayRoomGaple"},
    {Proppay_RoomRemi, "ProppayRoomRemi"},
    {Proppay_RoomSusun, "ProppayRoomSusun"},
    {Store_BankBeVip, "StoreBankBeVip"},
    {Store_BankUpVip, "StoreBankUpVip"},
    {Store_BroadcastHorn, "StoreBroadcastHorn"},
    {Store_Bust, "StoreBankrupt"},
    {Store_Indiana, "StoreIndiana"},
    {Store_IndianaPlus, "StoreIndianaPlus"},
    {Store_LobbyPlus, "StoreLobbyPlus"},
    {Store_Lobbybasket, "StoreLobbybasket"},
    {Store_Luckwheel, "StoreLuckwheel"},
    {Store_PersonProps, "StorePersonProps"},
    {Store_QuizPlus, "StoreQuizPlus"},
    {Store_RoomSlot, "StoreRoomSlot"},
    {Store_SelectRoomPlus, "StoreSelectRoomPlus"},
    {Store_SumRecharge, "StoreSumRecharge"},
    {Store_Task, "StoreTask"},
    {Store_TournamentPlus, "StoreTournamentPlus"},
    {Store_VipCenter, "StoreVipCenter"},
    {Store_VipDowngrade, "StoreVipDowngrade"},
};

// Returns a copy, so that a scene without a row can get an empty one and the callers read a field
// without a null check. The copy is cheap: an enumerator and two views.
SceneRow RowOf(PaymentScene scene) {
  for (const SceneRow& row : kScenes) {
    if (row.scene == scene) return row;
  }
  return {};
}

}  // namespace

std::string_view SceneTag(PaymentScene scene) { return RowOf(scene).tag; }

// The match is exact, capitals included: "FastpayTips" gives Fastpay_Tips, "fastpaytips" gives
// nothing. An empty tag matches no row, even one that left its tag at the default, so an order
// without a scene is not taken for some place.
std::optional<PaymentScene> SceneOfTag(std::string_view tag) {
  for (const SceneRow& row : kScenes) {
    if (!tag.empty() && row.tag == tag) return row.scene;
  }
  return std::nullopt;
}

// Fastpay_99HBet gives "bet"; Store_Task, whose row has no key, gives an empty text just as None
// does.
std::string_view SceneGiftKey(PaymentScene scene) { return RowOf(scene).giftKey; }

}  // namespace meja
