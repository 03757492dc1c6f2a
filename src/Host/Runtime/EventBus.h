// The event bus: text keys, synchronous delivery.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "Host/Runtime/Scope.h"

namespace meja {

// A key on the bus, with the types of the arguments that it carries.
template <class... Args>
struct Event {
  std::string_view key;
};

class EventBus {
 public:
  // The handler takes either all of the event's arguments or none.
  template <class Handler, class... Args>
  void Listen(Scope& scope, Event<Args...> event, Handler handler) {
    Add(event.key, {scope, [handler]([[maybe_unused]] const void* arguments) {
                      if constexpr (std::is_invocable_v<Handler>) {
                        handler();
                      } else {
                        std::apply(handler, *static_cast<const Arguments<Args...>*>(arguments));
                      }
                    }});
  }

  // Delivers to the listeners that were there when the publication began and are still there.
  template <class... Args>
  void Publish(Event<Args...> event, const std::type_identity_t<Args>&... args) {
    const Arguments<Args...> arguments(args...);
    Deliver(event.key, &arguments);
  }

  std::size_t ListenerCount() const;
  // The keys that have listeners, each with how many: for finding what was left behind.
  std::map<std::string, std::size_t, std::less<>> ListenersByKey() const;

 private:
  template <class... Args>
  using Arguments = std::tuple<const Args&...>;
  using Listener = Callback<const void*>;

  void Add(std::string_view key, Listener listener);
  void Deliver(std::string_view key, const void* arguments);

  std::map<std::string, std::vector<Listener>, std::less<>> listeners_;
};

EventBus& Bus();

}  // namespace meja
