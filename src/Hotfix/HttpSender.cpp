/*
 * Sends the version check and turns its failures into boxes. An error message goes to a plain
 * alert, while a network failure opens a prompt whose right button sends the whole check again
 * with the same callback, as often as the player asks.
 */
#include "Hotfix/HttpSender.h"

#include "Host/Io/DeviceUtil.h"
#include "Host/Runtime/Client.h"
#include "Host/Scene/ResourceManager.h"
#include "Host/Sdk/App.h"
#include "Hotfix/HotfixBoxes.h"
#include "Http/HttpApi.h"
#include "Http/HttpClient.h"
#include "Http/HttpParams.h"

namespace meja::HttpSender {
namespace {

void ShowError(const std::string& message) { Module<HotfixPromptBox>().ShowAlert(message); }

void OfferRetry(const Callback<const Json&>& done) {
  Module<HotfixPromptBox>().CreateCustomConfirm(
      {.message = _txt("网络错误，请检查网络后重试!"),
       .left = _txt("退出游戏"),
       .right = _txt("重试")},
      [] { Module<App>().Quit(); }, [done] { CheckVersion(done); });
}

}  // namespace

void CheckVersion(Callback<const Json&> done) {
  Json param = WithDeviceIds(Json::Object());
  param.Set("device_name", Module<DeviceUtil>().GetDeviceName());
  // The check comes before any login, so the identity is given here as player 0 with 0 money.
  Module<HttpClient>().Send({.api = std::string(HttpApi::Version_Check),
                             .param = param,
                             .identity = {.playerId = 0, .money = 0, .token = ""},
                             .showError = ShowError,
                             .showNetworkError = [done] { OfferRetry(done); }},
                            done);
}

}  // namespace meja::HttpSender
