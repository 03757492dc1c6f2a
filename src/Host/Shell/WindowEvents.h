// Tells the game what happens to its window: minimising, restoring, the back key and a request
// to close it.
#pragma once

#include <memory>

#include "Host/Shell/Shell.h"

namespace meja {

// Calls the hooks for as long as the result is held.
[[nodiscard]] std::shared_ptr<void> WatchWindow(const ShellHooks& hooks);

}  // namespace meja
