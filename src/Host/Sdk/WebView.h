// A web page over the game, for payments and activities. Provided by the shell or by a test.
#pragma once

#include <string>

#include "Host/Runtime/Json.h"
#include "Host/Runtime/Scope.h"

namespace meja {

class WebView {
 public:
  virtual ~WebView() = default;

  // `closed` runs when the player is back, never inside this call. Anything but an http(s) address
  // is not opened and counts as closed.
  virtual void OpenWebView(const std::string& url, Callback<> closed) = 0;

  // Hears what an open page posts to the game.
  void SetListener(Callback<const Json&> listener) { listener_ = std::move(listener); }

 protected:
  void Report(const Json& message) const { listener_(message); }

 private:
  Callback<const Json&> listener_;
};

}  // namespace meja
