/*
 * Sends the safe-box and bank operations, one request per call, with the arguments unchanged under
 * the server's key names and the answer passed straight to the caller.
 */
#include "Http/Http.h"
#include "Http/HttpApi.h"

namespace meja {

void HttpRequest::SendSafeBoxCheckPassword(Scope& scope, Text password, Done done) {
  Request(scope, HttpApi::Send_SafeBoxCheckPassword, {{"password", password}}, done);
}

// The keys password and newpwd are on the list that WithoutSecrets blanks, so a key renamed here
// must be renamed there too.
void HttpRequest::SendSetOrResetSafeBoxPassword(Scope& scope, Text password, Text newPassword,
                                                Done done) {
  Request(scope, HttpApi::Send_SetOrResetSafeBoxPassword,
          {{"password", password}, {"newpwd", newPassword}}, done);
}

void HttpRequest::SendSaveInSafeBoxMoney(Scope& scope, Text password, int64_t money, Done done) {
  Request(scope, HttpApi::Send_SaveInSafeBoxMoney, {{"password", password}, {"money", money}},
          done);
}

void HttpRequest::GetTakeInSafeBoxMoney(Scope& scope, Text password, int64_t money, Done done) {
  Request(scope, HttpApi::Get_TakeInSafeBoxMoney, {{"password", password}, {"money", money}}, done);
}

// A transfer names its amount tomoney, where the safe-box calls use money.
void HttpRequest::BankRemit(Scope& scope, int64_t toPlayerId, int64_t amount, Done done) {
  Request(scope, HttpApi::Bank_Transfer, {{"tomid", toPlayerId}, {"tomoney", amount}}, done);
}

void HttpRequest::BankGoldMessage(Scope& scope, Text messageType, Done done) {
  Request(scope, HttpApi::Bank_Detail, {{"type", messageType}}, done);
}

}  // namespace meja
