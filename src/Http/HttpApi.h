// The methods of the HTTP API, by key. The server matches their names in this exact case.
#pragma once

#include <string_view>

namespace meja::HttpApi {

using Method = std::string_view;

// Ad_CallBack and Scratch_Ad_PlayEnd hold the same text, so they are equal as values: no
// comparison can tell which of the two a caller used, and a map keyed by the text has one place
// for both. In the catalogue they lead to the single row "Ad.playEnd", which covers the scratch
// cards' video together with the other video offers. Like the rest of the list, they are views of
// string literals, so a copy can be kept for the whole run without owning anything.
inline constexpr Method Ad_CallBack = "Ad.playEnd";
inline constexpr Method Scratch_Ad_PlayEnd = "Ad.playEnd";

inline constexpr Method AppGuide_GoComplete = "AppGuide.goComplete";
inline constexpr Method AppGuide_Index = "AppGuide.index";
inline constexpr Method AppGuide_Reward = "AppGuide.reward";

// Only the text after the equals sign counts for a lookup. The constant's own name can differ from
// it, as Get_TakeInSafeBoxMoney does from "Bank.getMoney", so a constant can be renamed at will
// while its text has to stay.
inline constexpr Method Send_SafeBoxCheckPassword = "Bank.checkPassword";
inline constexpr Method Bank_Detail = "Bank.detail";
inline constexpr Method Get_TakeInSafeBoxMoney = "Bank.getMoney";
inline constexpr Method Send_SaveInSafeBoxMoney = "Bank.saveMoney";
inline constexpr Method Send_SetOrResetSafeBoxPassword = "Bank.setPassword";
inline constexpr Method Bank_Transfer = "Bank.transfer";

inline constexpr Method Activity_List = "Base.activity";
// The catalogue's table holds no row under this text, nor under "Base.pushCallback", so Find
// answers null for both. Code that carries a constant from here to the catalogue has to test the
// pointer.
inline constexpr Method Version_Report = "Base.appsflyer";
inline constexpr Method Bankrupt_AdData = "Base.freeMoneyBankrupt";
inline constexpr Method FreeMoney_GetInfoLogin = "Base.freeMoneyLogin";
inline constexpr Method FreeMoney_Room = "Base.freeMoneyRoom";
inline constexpr Method FreeMoney_VideoAward = "Base.freeMoneyVideo";
inline constexpr Method Get_GameInfo = "Base.gameinfo";
// One method serves many kinds of claim. Its row in the catalogue sends a `type` and lists
// inviteid, taskid, msgid, code and others side by side, so a param added for one claim joins a
// list that the others share.
inline constexpr Method Money_Reward = "Base.getMoneyReward";
inline constexpr Method Base_Init = "Base.init";
inline constexpr Method Notice_List = "Base.notice";
inline constexpr Method Base_PlayGifts = "Base.playGifts";
inline constexpr Method Push_Report = "Base.pushCallback";
inline constexpr Method Send_Horn = "Base.sendHorn";
inline constexpr Method Base_TodayPlayInfo = "Base.todayPlayInfo";
inline constexpr Method User_Update = "Base.updateUser";
inline constexpr Method Version_Check = "Base.upgrade";
inline constexpr Method Upload_Image = "Base.upload";
inline constexpr Method HeavenGift_Time = "Base.welfare";

inline constexpr Method Accept_Grant = "Facebook.acceptGrant";
inline constexpr Method Facebook_GetInviteReward = "Facebook.getInviteReward";
inline constexpr Method Facebook_GetGameFriends = "Facebook.getSendFriends";
inline constexpr Method Facebook_InviteFriends = "Facebook.inviteFriends";
inline constexpr Method Facebook_shareCallback = "Facebook.shareCallback";

inline constexpr Method Feedback_Send = "Feedback.add";
// The calls made before a sign-in have names of their own instead of a flag. Their rows add
// device_main and device_less to the params of the plain pair, and read the same fields from the
// answer.
inline constexpr Method Feedback_SendNologin = "Feedback.addFeedbackNologin";
inline constexpr Method Feedback_Get = "Feedback.get";
inline constexpr Method Feedback_GetNologin = "Feedback.getFeedbackNologin";

inline constexpr Method Friend_AcceptGift = "Friend.acceptGift";
inline constexpr Method Friend_Addfriend = "Friend.addfriend";
inline constexpr Method Friend_Apply = "Friend.apply";
inline constexpr Method Friend_Approve = "Friend.approve";
inline constexpr Method Friend_Delfriend = "Friend.delfriend";
inline constexpr Method Friend_Friends = "Friend.friends";
inline constexpr Method Friend_GiftList = "Friend.giftList";
inline constexpr Method Friend_Recommend = "Friend.recommend";
inline constexpr Method Friend_Refresh = "Friend.refresh";
inline constexpr Method Friend_Search = "Friend.search";
inline constexpr Method Friend_SendGift = "Friend.sendGift";

inline constexpr Method GiftMallBuy = "GiftMall.buy";
inline constexpr Method GiftMallGifts = "GiftMall.gifts";
inline constexpr Method GiftMallIndex = "GiftMall.index";
inline constexpr Method GiftMallUGifts = "GiftMall.uGifts";
inline constexpr Method GiftMallUIndex = "GiftMall.uIndex";
inline constexpr Method GiftMallUnwear = "GiftMall.unwear";
inline constexpr Method GiftMallWear = "GiftMall.wear";

inline constexpr Method Luckwheel_Draw = "LuckyWheelV2.draw";
inline constexpr Method Luckwheel_GetChange = "LuckyWheelV2.getPlayChance";
inline constexpr Method Luckwheel_GetAward = "LuckyWheelV2.getReward";
inline constexpr Method Luckwheel_GetInfo = "LuckyWheelV2.index";

inline constexpr Method Match_Index = "Match.index";
// This call is about one game: its row sends game_id and type beside page and attach, where
// "Match.uattend" pages through the player's own tournaments with page and attach alone.
inline constexpr Method Match_List = "Match.lt";
inline constexpr Method Match_Popup = "Match.popup";
inline constexpr Method Match_GetIntegralRank = "Match.top";
inline constexpr Method Match_Uainfo = "Match.uainfo";
inline constexpr Method Match_Uattend = "Match.uattend";
inline constexpr Method Match_Uemail = "Match.uemail";

inline constexpr Method Message_Delete = "Message.del";
inline constexpr Method Get_MoneyLog = "Message.moneylog";
inline constexpr Method Get_Message = "Message.syslog";
inline constexpr Method Message_Read = "Message.view";

inline constexpr Method Monopoly_CloseAd = "Monopoly.closeAd";
inline constexpr Method Monopoly_RewardRecord = "Monopoly.getRewardRecord";
inline constexpr Method Monopoly_StageReward = "Monopoly.getStageReward";
// Easy to swap with the constant above it: "Monopoly.goReward" is a throw of the die and sends no
// params, while "Monopoly.getStageReward" claims a stage and sends its number.
inline constexpr Method Monopoly_Reward = "Monopoly.goReward";
inline constexpr Method Monopoly_Init = "Monopoly.index";
inline constexpr Method Monopoly_Rank = "Monopoly.rankList";

inline constexpr Method Indiana_OneBuy = "One.buy";
inline constexpr Method Indiana_BuyLog = "One.buyLog";
inline constexpr Method Indiana_GetReward = "One.getReward";
inline constexpr Method Indiana_GoodsDetail = "One.goodsDetail";
inline constexpr Method Indiana_OneIndex = "One.index";
inline constexpr Method Indiana_RewardLog = "One.rewardLog";
inline constexpr Method Indiana_UserBatchNos = "One.userBatchNos";
inline constexpr Method Indiana_UserBuyLog = "One.userBuyLog";
inline constexpr Method Indiana_UserCurrentLog = "One.userCurrentLog";

inline constexpr Method Apple_Pay = "Pay.applePay";
// The order comes first in a payment. Its answer brings a dealno, and the two receipt calls and
// "Pay.sdkCode" each send a dealno.
inline constexpr Method Create_Order = "Pay.createOrder";
inline constexpr Method Google_Pay = "Pay.googlePay";
inline constexpr Method Pay_SdkCode = "Pay.sdkCode";

inline constexpr Method SumRecharge_Init = "PayMoney.index";
inline constexpr Method SumRecharge_Award = "PayMoney.reward";

inline constexpr Method PayPestaLottery = "PayPoker.index";
inline constexpr Method PayPestaReset = "PayPoker.reset";

inline constexpr Method Rank_Wealth = "Rank.wealth";

inline constexpr Method Scratch_CacheChatFriends = "Scratch.cacheChatFriends";
inline constexpr Method Scratch_CollectAllReward = "Scratch.collectAllReward";
inline constexpr Method Scratch_GetReceiveRecord = "Scratch.getReceiveRecord";
inline constexpr Method Scratch_GetRewardRecord = "Scratch.getRewardRecord";
inline constexpr Method Scratch_Index = "Scratch.index";
inline constexpr Method Scratch_RandomFriends = "Scratch.randomFriends";
inline constexpr Method Scratch_RecentFriends = "Scratch.recentFriends";
inline constexpr Method Scratch_ScratchReward = "Scratch.scratchReward";
inline constexpr Method Scratch_SendPuzzle = "Scratch.sendPuzzle";

inline constexpr Method SlotMachines_Begin = "Slot.fruitBegin";

inline constexpr Method SportGuessBet = "SportGuess.bet";
inline constexpr Method SportGuessGetMoney = "SportGuess.getMoney";
inline constexpr Method SportGuessIndex = "SportGuess.index";
inline constexpr Method SportGuessLogIndex = "SportGuess.logIndex";
inline constexpr Method SportGuessLogs = "SportGuess.logs";
inline constexpr Method SportGuessMatch = "SportGuess.match";
inline constexpr Method SportGuessMatches = "SportGuess.matches";

inline constexpr Method NobleGift_Init = "Store.bagInfo";
// The capital D is part of the name. Names are compared letter by letter, so "Store.delPaylog"
// would find no row in the catalogue.
inline constexpr Method Get_PayDel = "Store.DelPaylog";
inline constexpr Method Store_GiftSlot = "Store.giftSlot";
inline constexpr Method Store_Goods = "Store.goodsList";
inline constexpr Method Get_Paylog = "Store.paylog";

inline constexpr Method Get_Task = "Task.daily";

// The constants run by the text of the names, not by the time of the calls: this one stands last
// here, and second in the catalogue's table, right after "Base.upgrade".
inline constexpr Method Login_Game = "User.login";

}  // namespace meja::HttpApi
