#include "Http/HttpClient.h"

#include <algorithm>

#include "Common/Functions.h"
#include "Host/Io/AppConst.h"
#include "Host/Runtime/BuildChecks.h"
#include "Host/Runtime/Client.h"
#include "Host/Runtime/Log.h"
#include "Http/Answer.h"
#include "Http/HttpCatalog.h"

namespace meja {
namespace {

bool IsOfType(const Json& value, std::string_view type) {
  if (type == "number") return value.IsNumber();
  if (type == "text") return value.IsText();
  if (type == "list") return value.IsList();
  if (type == "object") return value.IsObject();
  return true;
}

// The test build holds what goes out against the catalog. A fault fails the test.
void CheckCall(const HttpCall& call) {
  const HttpCatalog::Method* method = HttpCatalog::Find(call.api);
  if (!method) return LogFault(call.api + " is not in the catalog of HTTP methods");
  const auto fields = HttpCatalog::Fields(method->params);
  for (const Json::Member& param : call.param.Members()) {
    const auto field = std::ranges::find(fields, param.key, &HttpCatalog::Field::name);
    if (field == fields.end()) {
      LogFault(call.api + " sends \"" + param.key + "\", which its catalog entry lacks");
    } else if (!IsOfType(param.value, field->type)) {
      LogFault(call.api + " sends \"" + param.key + "\" as " + param.value.Dump() +
               ", which is no " + std::string(field->type));
    }
  }
}

bool IsReadInCatalog(std::string_view api, std::string_view path) {
  const HttpCatalog::Method* method = HttpCatalog::Find(api);
  return method && HttpCatalog::Reads(*method, path);
}

}  // namespace

HttpClient::HttpClient() : cipher_(Module<AppConst>().publicKey, Module<AppConst>().envelopeIv) {}

void HttpClient::Send(HttpCall call, Callback<const Json&> done) {
  if constexpr (kIsCheckBuild) CheckCall(call);
  const Json envelope = HttpPacket::Build(call.api, call.param, call.identity);
  if (IsDebugLogOn()) log("http params:", HttpPacket::WithoutSecrets(envelope).Dump());

  const auto finish = [this, api = call.api, showError = call.showError,
                       showNetworkError = call.showNetworkError,
                       done](const WebResponse& response) {
    if (const auto answer = Read(api, response)) {
      if (!answer->alert.empty()) showError(answer->alert);
      Json::Watch(answer->data, api, IsReadInCatalog);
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
