/*
 * Looks up handlers by request type, null for an unserved one, and reaches the client's Navigator.
 */
#include "Common/Navigator.h"

namespace meja {

const Navigator::Handler* Navigator::Find(std::type_index request) const {
  const auto found = handlers_.find(request);
  return found == handlers_.end() ? nullptr : &found->second;
}

Navigator& Navigate() { return Module<Navigator>(); }

}  // namespace meja
