// The place where an offer or a store opening started. It travels with orders and reports, and
// selects the offer that is shown.
#pragma once

#include <optional>
#include <string_view>

namespace meja {

// The kind of offer, often a game (99H is the QiuQiu hall, HiloH the fish-prawn-crab hall, SakongH
// the Samgong hall, 4A card compare), then the place.
enum class PaymentScene {
  None,
  Fastpay_4APayBtn,
  Fastpay_99AutoSit,
  Fastpay_99Bankrupt,
  Fastpay_99CarryGold,
  Fastpay_99HBanker,
  Fastpay_99HBankrupt,
  Fastpay_99HBet,
  Fastpay_99HPlus,
  Fastpay_99HSitdown,
  Fastpay_99PayBtn,
  Fastpay_99Sitdown,
  Fastpay_BuyGift,
  Fastpay_GaplePayBtn,
  Fastpay_HiloBankrupt,
  Fastpay_HiloBet,
  Fastpay_HiloHBankrupt,
  Fastpay_HiloHBet,
  Fastpay_HiloHPlus,
  Fastpay_HiloHSitdown,
  Fastpay_HiloPlus,
  Fastpay_LoginRoom,
  Fastpay_LogoutGame,
  Fastpay_Matching,
  Fastpay_PlayGift,
  Fastpay_PokerAutoSit,
  Fastpay_PokerBankrupt,
  Fastpay_PokerCarryGold,
  Fastpay_PokerPayBtn,
  Fastpay_PokerSitdown,
  Fastpay_Props,
  Fastpay_Quiz,
  Fastpay_RemiBankrupt,
  Fastpay_RemiPayBtn,
  Fastpay_RemiSitdown,
  Fastpay_RoomPlayer,
  Fastpay_SakongHBanker,
  Fastpay_SakongHBankrupt,
  Fastpay_SakongHBet,
  Fastpay_SakongHPlus,
  Fastpay_SakongHSitdown,
  Fastpay_SamgongAutoSit,
  Fastpay_SamgongBankrupt,
  Fastpay_SamgongCarryGold,
  Fastpay_SamgongPayBtn,
  Fastpay_SamgongSitdown,
  Fastpay_SlotJackpot,
  Fastpay_SlotSpin,
  Fastpay_SusunBankrupt,
  Fastpay_SusunPayBtn,
  Fastpay_SusunSitdown,
  Fastpay_Tips,
  Fastpay_VipExpression,
  FirstPay_LobbyRank,
  Firstpay_Bankrupt,
  Firstpay_Btn,
  Giftnoble_Lobby,
  Magicbox_Bankrupt,
  Magicbox_Lobby,
  Magicbox_LobbyRank,
  Multi_ModeIds,  // No place: it keys the pay modes that offer several prices.
  Pesta_Lobby,
  Proppay_RoomGaple,
  Proppay_RoomRemi,
  Proppay_RoomSusun,
  Store_BankBeVip,
  Store_BankUpVip,
  Store_BroadcastHorn,
  Store_Bust,
  Store_Indiana,
  Store_IndianaPlus,
  Store_LobbyPlus,
  Store_Lobbybasket,
  Store_Luckwheel,
  Store_PersonProps,
  Store_QuizPlus,
  Store_RoomSlot,
  Store_SelectRoomPlus,
  Store_SumRecharge,
  Store_Task,
  Store_TournamentPlus,
  Store_VipCenter,
  Store_VipDowngrade,
};

// The text that the server knows the scene by, such as "Fastpay99PayBtn"; empty for None.
std::string_view SceneTag(PaymentScene scene);
// The scene that the server names by its text; absent for a text that names none.
std::optional<PaymentScene> SceneOfTag(std::string_view tag);
// The member of the goods list's `giftlist` that holds the scene's offer; empty when it has none.
std::string_view SceneGiftKey(PaymentScene scene);

}  // namespace meja
