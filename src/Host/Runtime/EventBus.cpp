/*
 * Keeps a list of listeners per key and calls them in the order they were added, inside Publish. A
 * listener that tests false is no longer wanted; it stays in its list until the next Add under the
 * same key, so the counts skip it.
 */
#include "Host/Runtime/EventBus.h"

#include "Host/Runtime/Client.h"

namespace meja {

void EventBus::Add(std::string_view key, Listener listener) {
  auto& listeners = listeners_[std::string(key)];
  std::erase_if(listeners, [](const Listener& old) { return !old; });
  listeners.push_back(std::move(listener));
}

void EventBus::Deliver(std::string_view key, const void* arguments) {
  const auto found = listeners_.find(key);
  if (found == listeners_.end()) return;
  // A copy, because a handler may listen to the same key and so reallocate the list.
  const std::vector<Listener> present = found->second;
  for (const Listener& listener : present) listener(arguments);
}

std::size_t EventBus::ListenerCount() const {
  std::size_t count = 0;
  for (const auto& [key, listeners] : listeners_) {
    for (const Listener& listener : listeners) count += listener ? 1 : 0;
  }
  return count;
}

std::map<std::string, std::size_t, std::less<>> EventBus::ListenersByKey() const {
  std::map<std::string, std::size_t, std::less<>> keys;
  for (const auto& [key, listeners] : listeners_) {
    for (const Listener& listener : listeners) {
      if (listener) ++keys[key];
    }
  }
  return keys;
}

EventBus& Bus() { return Module<EventBus>(); }

}  // namespace meja
