// The widgets of the lottery item page: the detail with its countdown and buying, the buyers with
// the player's own codes, and the winners.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

struct IndianaMassegeView {
  static constexpr auto kPrefab = "IndianaMassegeView";

  Node root;
  Node tabBar = root.Child("TabBar");

  // The detail.
  Node giftCase = root.Child("GiftCase");
  Node icon = giftCase.Child("Icon");
  Node picture = giftCase.Child("Picture");
  Node lbTitle = giftCase.Child("LbName");
  Node lbIssue = giftCase.Child("LbIssue");
  Node lbSold = giftCase.Child("LbSold");
  Node lbTotal = giftCase.Child("LbTotal");
  Node soldBar = giftCase.Child("SoldBar");
  Node lbHave = giftCase.Child("HaveLabel");
  Node lbWinningCode = giftCase.Child("LbWinningCode");
  Node countTime = giftCase.Child("CountTime");
  Node lbCountCaption = countTime.Child("LbCaption");
  Node lbHours = countTime.Child("LbHour");
  Node lbMinutes = countTime.Child("LbMinute");
  Node lbSeconds = countTime.Child("LbSecond");
  Node btnMinus = giftCase.Child("BtnMinus");
  Node btnPlus = giftCase.Child("BtnPlus");
  Node input = giftCase.Child("OprationInput");
  Node btnBuy = giftCase.Child("BtnExchange");
  Node lbBuy = btnBuy.Child("Label");
  Node buyLoading = giftCase.Child("ExchangeLoading");

  // The buyers and the own codes.
  Node exchangeRecord = root.Child("ExchangeRecord");
  Node lbBuyersHeader = exchangeRecord.Child("LbHeader");
  Node buyerList = exchangeRecord.Child("ExchangeRecordList");
  Node noBuyer = exchangeRecord.Child("NoBuyer");
  Node codeList = exchangeRecord.Child("MyCodeList");
  Node noCode = exchangeRecord.Child("NoCode");
  Node lbCodeNumber = exchangeRecord.Child("CodeNumber");

  // The winners.
  Node winRecord = root.Child("WinRecord");
  Node winnerList = winRecord.Child("WinRecordList");
  Node noWinner = winRecord.Child("NoWinner");

  // Shared by the two paged lists.
  Node pageLoading = root.Child("PageLoading");
  Node endPrompt = root.Child("EndPrompt");
};

}  // namespace meja
