/*
 * Sends the shop's requests: goods, orders, payment proofs, gift packs and the gift mall. A
 * purchase takes several calls: CreateOrder, then ApplePay or GooglePay with the order id and the
 * platform's proof, or SendPaySdkCode with an error code. No state links these calls here, so the
 * caller keeps the order id between them.
 */
#include "Http/Http.h"
#include "Http/HttpApi.h"
#include "Http/HttpParams.h"

namespace meja {

void HttpRequest::GetGoodsList(Scope& scope, const Json& version, Done done) {
  // An absent version is sent as 0, so apiversion has a value in every call.
  Request(scope, HttpApi::Store_Goods, {{"apiversion", version.HasValue() ? version : Json(0)}},
          done);
}

// money is read from the player record at the moment of ordering; going through PlayerIdentity
// leaves it absent when nobody is signed in. attach is text that may hold JSON, which the log copy
// parses to blank the secrets in it.
void HttpRequest::CreateOrder(Scope& scope, int64_t goodsId, Text scene, Text attach, Done done) {
  Request(scope, HttpApi::Create_Order,
          {{"goods_id", goodsId},
           {"scene", scene},
           {"attach", attach},
           {"money", PlayerIdentity().money}},
          done);
}

// The log copy blanks receipt by its key but keeps the order and transaction ids, so a payment can
// be followed there.
void HttpRequest::ApplePay(Scope& scope, Text orderId, Text transactionId, Text receiptData,
                           Done done) {
  Request(scope, HttpApi::Apple_Pay,
          {{"dealno", orderId}, {"receipt", receiptData}, {"transaction_id", transactionId}}, done);
}

// The key is spelled signture, and the list of blanked keys spells it the same way, so change
// neither alone.
void HttpRequest::GooglePay(Scope& scope, Text orderId, Text glOrderId, Text signedData,
                            Text signature, Done done) {
  Request(scope, HttpApi::Google_Pay,
          {{"dealno", orderId},
           {"bankno", glOrderId},
           {"sign_data", signedData},
           {"signture", signature}},
          done);
}

void HttpRequest::SendPaySdkCode(Scope& scope, Text orderId, int errorCode, Text message,
                                 Done done) {
  Request(scope, HttpApi::Pay_SdkCode, {{"msg", message}, {"dealno", orderId}, {"code", errorCode}},
          done);
}

void HttpRequest::GetPayRecord(Scope& scope, Done done) {
  Request(scope, HttpApi::Get_Paylog, {}, done);
}

void HttpRequest::GetDeleteRecord(Scope& scope, Done done) {
  Request(scope, HttpApi::Get_PayDel, {}, done);
}

void HttpRequest::InitNobleGift(Scope& scope, Text type, Done done) {
  // The server is given a list even for one type: "a" goes out as ["a"].
  Request(scope, HttpApi::NobleGift_Init, {{"type", Json::List().Push(type)}}, done);
}

void HttpRequest::GetStoreGiftSlot(Scope& scope, const Json& reward, Done done) {
  Request(scope, HttpApi::Store_GiftSlot, {{"reward", reward}}, done);
}

void HttpRequest::InitSumRecharge(Scope& scope, Done done) {
  Request(scope, HttpApi::SumRecharge_Init, {}, done);
}

void HttpRequest::AwardSumRecharge(Scope& scope, const Json& num, Done done) {
  Request(scope, HttpApi::SumRecharge_Award, {{"num", num}}, done);
}

void HttpRequest::PayPestaLotteryInit(Scope& scope, int payMode, Done done) {
  Request(scope, HttpApi::PayPestaLottery, {{"mode_id", payMode}}, done);
}

void HttpRequest::PayPestaReset(Scope& scope, int payMode, Done done) {
  Request(scope, HttpApi::PayPestaReset, {{"mode_id", payMode}}, done);
}

void HttpRequest::GetGiftMallIndex(Scope& scope, Done done) {
  Request(scope, HttpApi::GiftMallIndex, {}, done);
}

void HttpRequest::GetGiftMallGifts(Scope& scope, const Json& id, int page, int requestNumber,
                                   Done done) {
  Request(scope, HttpApi::GiftMallGifts, {{"id", id}, {"page", page}, {"attach", requestNumber}},
          done);
}

void HttpRequest::GetGiftMallUIndex(Scope& scope, Done done) {
  Request(scope, HttpApi::GiftMallUIndex, {}, done);
}

void HttpRequest::GetGiftMallUGifts(Scope& scope, const Json& id, int page, int requestNumber,
                                    Done done) {
  Request(scope, HttpApi::GiftMallUGifts, {{"id", id}, {"page", page}, {"attach", requestNumber}},
          done);
}

// to_mids is a list, so one purchase can go to several players.
void HttpRequest::BuyGift(Scope& scope, const Json& id, const Ids& toPlayerIds, Done done) {
  Request(scope, HttpApi::GiftMallBuy, {{"id", id}, {"to_mids", IdList(toPlayerIds)}}, done);
}

void HttpRequest::WearGift(Scope& scope, const Json& id, Done done) {
  Request(scope, HttpApi::GiftMallWear, {{"id", id}}, done);
}

}  // namespace meja
