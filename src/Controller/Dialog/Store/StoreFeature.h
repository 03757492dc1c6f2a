// The store's destinations.
#pragma once

namespace meja {

void RegisterStore();

}  // namespace meja
