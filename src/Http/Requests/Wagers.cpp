/*
 * Sends the requests of the Indiana draws, the sport bets and the slot machines. Methods fill a
 * param and pass it to Request with the caller's scope and callback; stakes, wins and balances are
 * neither worked out nor recorded here. Many Indiana calls share the keys gid, bid and pos, and
 * most paged lists add attach to page.
 */
#include "Http/Http.h"
#include "Http/HttpApi.h"

namespace meja {

void HttpRequest::GetIndianaOneIndex(Scope& scope, Done done) {
  Request(scope, HttpApi::Indiana_OneIndex, {}, done);
}

void HttpRequest::GetIndianaGoodsDetail(Scope& scope, const Json& gid, const Json& bid,
                                        const Json& pos, Done done) {
  Request(scope, HttpApi::Indiana_GoodsDetail, {{"gid", gid}, {"bid", bid}, {"pos", pos}}, done);
}

// num is the only value here with a fixed type; gid, bid and pos go out in whatever form the
// caller holds them.
void HttpRequest::GetIndianaOneBuy(Scope& scope, const Json& gid, const Json& bid, int64_t num,
                                   const Json& pos, Done done) {
  Request(scope, HttpApi::Indiana_OneBuy, {{"gid", gid}, {"bid", bid}, {"num", num}, {"pos", pos}},
          done);
}

// The argument order differs from GetIndianaRewardLog: here page comes before pos, there after it,
// so a call cannot simply be copied from one to the other.
void HttpRequest::GetIndianaBuyLog(Scope& scope, const Json& gid, const Json& bid, int page,
                                   const Json& pos, int requestNumber, Done done) {
  Request(scope, HttpApi::Indiana_BuyLog,
          {{"gid", gid}, {"bid", bid}, {"page", page}, {"pos", pos}, {"attach", requestNumber}},
          done);
}

void HttpRequest::GetIndianaRewardLog(Scope& scope, const Json& gid, const Json& pos, int page,
                                      int requestNumber, Done done) {
  Request(scope, HttpApi::Indiana_RewardLog,
          {{"gid", gid}, {"pos", pos}, {"page", page}, {"attach", requestNumber}}, done);
}

// fromTab travels under the short key t.
void HttpRequest::GetIndianaUserBatchNos(Scope& scope, const Json& gid, const Json& bid,
                                         int fromTab, const Json& pos, Done done) {
  Request(scope, HttpApi::Indiana_UserBatchNos,
          {{"gid", gid}, {"bid", bid}, {"t", fromTab}, {"pos", pos}}, done);
}

void HttpRequest::GetIndianaUserBuyLog(Scope& scope, Done done) {
  Request(scope, HttpApi::Indiana_UserBuyLog, {}, done);
}

void HttpRequest::GetIndianaUserCurrentLog(Scope& scope, Done done) {
  Request(scope, HttpApi::Indiana_UserCurrentLog, {}, done);
}

// gid, bid and pos are the same keys as in the purchase, so the claim must bring those of the draw
// that was won. exchangeType travels as ex_t.
void HttpRequest::GetIndianaGetReward(Scope& scope, const PrizeClaim& claim, Done done) {
  Request(scope, HttpApi::Indiana_GetReward,
          {{"gid", claim.gid},
           {"bid", claim.bid},
           {"pos", claim.pos},
           {"ex_t", claim.exchangeType},
           {"name", claim.name},
           {"phone", claim.phone},
           {"detail", claim.detail}},
          done);
}

void HttpRequest::GetSportGuessIndex(Scope& scope, Done done) {
  Request(scope, HttpApi::SportGuessIndex, {}, done);
}

void HttpRequest::GetSportGuessMatches(Scope& scope, const Json& tab, int page, int requestNumber,
                                       Done done) {
  Request(scope, HttpApi::SportGuessMatches,
          {{"tab", tab}, {"page", page}, {"attach", requestNumber}}, done);
}

void HttpRequest::GetSportGuessMatch(Scope& scope, const Json& id, Done done) {
  Request(scope, HttpApi::SportGuessMatch, {{"id", id}}, done);
}

// The stake goes out as given, and the player record is not lowered here.
void HttpRequest::SportGuessBet(Scope& scope, const Json& id, int betType, int64_t money,
                                Done done) {
  Request(scope, HttpApi::SportGuessBet, {{"id", id}, {"type", betType}, {"money", money}}, done);
}

void HttpRequest::GetSportGuessLogIndex(Scope& scope, Done done) {
  Request(scope, HttpApi::SportGuessLogIndex, {}, done);
}

void HttpRequest::GetSportGuessLogs(Scope& scope, const Json& tab, int page, int requestNumber,
                                    Done done) {
  Request(scope, HttpApi::SportGuessLogs, {{"tab", tab}, {"page", page}, {"attach", requestNumber}},
          done);
}

// Asks by id, bet type and status together; the last two are both int, so their order matters at
// the call.
void HttpRequest::GetSportGuessMoney(Scope& scope, const Json& id, int betType, int status,
                                     Done done) {
  Request(scope, HttpApi::SportGuessGetMoney, {{"id", id}, {"type", betType}, {"status", status}},
          done);
}

void HttpRequest::BeginSlotMachines(Scope& scope, int64_t betMoney, int lineNum, Done done) {
  Request(scope, HttpApi::SlotMachines_Begin, {{"bet", betMoney}, {"line", lineNum}}, done);
}

}  // namespace meja
