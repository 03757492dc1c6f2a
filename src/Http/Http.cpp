#include "Http/Http.h"

#include "Common/Destinations/Boxes.h"
#include "Host/Scene/ResourceManager.h"
#include "Http/HttpClient.h"
#include "Http/HttpParams.h"

namespace meja {
namespace {

void ShowAlert(const std::string& message) { Navigate().Open(AlertScreen{message}); }

}  // namespace

HttpRequest& Http() { return Module<HttpRequest>(); }

void HttpRequest::Request(Scope& scope, Text api, const Json& param, Done done) {
  HttpSend(api, param, nullptr, {scope, done});
}

void HttpRequest::HttpSend(Text api, const Json& param, const Upload* picture,
                           Callback<const Json&> done) {
  HttpCall call{.api = std::string(api),
                .param = param,
                .identity = PlayerIdentity(),
                .showError = ShowAlert,
                .showNetworkError = [] { ShowAlert(_txt("网络错误，请检查网络后重试!")); }};
  if (picture) call.file = {"userfile", picture->fileName + ".jpg", "image/jpeg", picture->bytes};
  Module<HttpClient>().Send(std::move(call), std::move(done));
}

void HttpRequest::RequestAndApply(Scope& scope, Text api, const Json& param, Done apply,
                                  Done done) {
  Request(life_, api, param,
          [apply, done = Callback<const Json&>(scope, done)](const Json& answer) {
            apply(answer);
            done(answer);
          });
}

}  // namespace meja
