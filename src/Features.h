// Ties the features together: each registers its Navigator destinations and its listeners.
#pragma once

namespace meja {

// Once for each client, before the update check.
void RegisterFeatures();

}  // namespace meja
