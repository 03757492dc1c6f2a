// The way to a screen or step that the caller may not include. A destination is a request type:
// the caller opens `StoreScreen{.scene = ...}`, and the feature that owns it registered at start.
#pragma once

#include <functional>
#include <map>
#include <typeindex>

#include "Host/Runtime/Client.h"

namespace meja {

class Navigator {
 public:
  // The handler lives as long as the client, so it reaches its module through Module<T>().
  template <class Request>
  void Register(std::function<void(const Request&)> handler) {
    handlers_[typeid(Request)] = [handler = std::move(handler)](const void* request) {
      handler(*static_cast<const Request*>(request));
    };
  }

  // Leaves the destination unserved, as in a build without the feature that owns it.
  template <class Request>
  void Forget() {
    handlers_.erase(typeid(Request));
  }

  // An entry that leads to a destination nobody serves is drawn disabled.
  template <class Request>
  bool Has() const {
    return Find(typeid(Request)) != nullptr;
  }

  // False when nobody serves the destination; a queued step then passes on.
  template <class Request>
  bool Open(const Request& request) const {
    const Handler* handler = Find(typeid(Request));
    if (handler) (*handler)(&request);
    return handler != nullptr;
  }

 private:
  using Handler = std::function<void(const void*)>;
  const Handler* Find(std::type_index request) const;

  std::map<std::type_index, Handler> handlers_;
};

Navigator& Navigate();

}  // namespace meja
