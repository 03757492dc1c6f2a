#include "Http/HttpClient.h"

#include "Common/Functions.h"
#include "Host/Io/AppConst.h"
#include "Host/Runtime/Client.h"
#include "Http/Answer.h"

namespace meja {

HttpClient::HttpClient() : cipher_(Module<AppConst>().publicKey, Module<AppConst>().envelopeIv) {}

void HttpClient::Send(HttpCall call, Callback<const Json&> done) {
  const Json envelope = HttpPacket::Build(call.api, call.param, call.identity);
  if (IsDebugLogOn()) log("http params:", HttpPacket::WithoutSecrets(envelope).Dump());

  const auto finish = [this, api = call.api, showError = call.showError,
                       showNetworkError = call.showNetworkError,
                       done](const WebResponse& response) {
    if (const auto answer = Read(api, response)) {
      if (!answer->alert.empty()) showError(answer->alert);
      done(answer->data);
    } else {
      showNetworkError();
      done({{"code", kTransportFailure}});
    }
  };

  const auto sealed = cipher_.Encrypt(envelope.Dump());
  if (!sealed) {
    life_.After(0, [finish] { finish({.error = "the public key is unusable"}); });
    return;
  }
  const WebForm form{.fields = {{"data", sealed->data}, {"sign", sealed->sign}},
                     .file = std::move(call.file)};
  Module<HttpTransport>().Post(Module<AppConst>().httpUrl, form, {life_, finish});
}

std::optional<HttpPacket::Answer> HttpClient::Read(const std::string& api,
                                                   const WebResponse& response) const {
  if (!response.error.empty()) {
    logError(api + " failed: " + response.error);
    return std::nullopt;
  }
  const Json envelope = Json::Parse(cipher_.Decrypt(response.body).value_or(""));
  if (IsDebugLogOn()) log("response:", api, HttpPacket::WithoutSecrets(envelope).Dump());
  auto answer = HttpPacket::Parse(envelope);
  if (!answer) logError(api + " failed: the answer cannot be read");
  return answer;
}

}  // namespace meja
