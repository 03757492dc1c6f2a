// Seals a call, posts it and opens its answer, for the update check and the game alike.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Host/Io/EnvelopeCipher.h"
#include "Host/Io/HttpTransport.h"
#include "Http/HttpPacket.h"

namespace meja {

struct HttpCall {
  std::string api;
  Json param;
  HttpPacket::Identity identity;
  std::optional<WebForm::File> file;
  // How the player is told, just before the callback. They outlive the caller, so they capture
  // only values and modules.
  std::function<void(const std::string& message)> showError;
  std::function<void()> showNetworkError;
};

class HttpClient {
 public:
  HttpClient();

  // `done` runs once, and never before this returns. An answer that cannot be opened or read
  // counts as a transport failure.
  void Send(HttpCall call, Callback<const Json&> done);

 private:
  std::optional<HttpPacket::Answer> Read(const std::string& api, const WebResponse& response) const;

  EnvelopeCipher cipher_;
  Scope life_;
};

}  // namespace meja
