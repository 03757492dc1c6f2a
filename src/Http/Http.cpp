/*
 * Builds one HttpCall for each API request and passes it to HttpClient, along with the alert
 * functions for its errors. Request is the path without a picture; ReportEvent goes to Analytics
 * instead and builds no HttpCall.
 */
#include "Http/Http.h"

#include "Common/Destinations/Boxes.h"
#include "Common/Functions.h"
#include "Host/Sdk/Analytics.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Http/HttpClient.h"
#include "Http/HttpParams.h"

namespace meja {
namespace {

void ShowAlert(const std::string& message) { Navigate().Open(AlertScreen{message}); }

}  // namespace

HttpRequest& Http() { return Module<HttpRequest>(); }

void HttpRequest::ShowNetworkError() { ShowAlert(_txt("网络错误，请检查网络后重试!")); }

void HttpRequest::Request(Scope& scope, Text api, const Json& param, Done done) {
  HttpSend(api, param, nullptr, {scope, done});
}

void HttpRequest::HttpSend(Text api, const Json& param, const Upload* picture,
                           Callback<const Json&> done) {
  // The identity is read here, as the call is made, and travels with it; a later change of player
  // does not go through this code again.
  HttpCall call{.api = std::string(api),
                .param = param,
                .identity = PlayerIdentity(),
                .showError = ShowAlert,
                .showNetworkError = ShowNetworkError};
  // An Upload is named without its extension, so `face` is sent as `face.jpg`.
  if (picture) call.file = {"userfile", picture->fileName + ".jpg", "image/jpeg", picture->bytes};
  Module<HttpClient>().Send(std::move(call), std::move(done));
}

void HttpRequest::ReportEvent(Text eventName, const Json& eventArg) {
  // With the switch off, the argument is not even turned into text.
  if (!Config().switches.IsOn("event")) return;
  Module<Analytics>().ReportEvent(Format("event|%s|%s|%s|%s", eventName, eventArg.Dump(),
                                         Config().packageId, Player().playerId));
}

}  // namespace meja
