// The one request that goes out before the game has started.
#pragma once

#include "Host/Runtime/Json.h"
#include "Host/Runtime/Scope.h"

namespace meja::HttpSender {

// Asks whether there is an update. After a transport failure `done` gets that code, the player
// chooses between quitting and retrying, and a retry calls `done` again.
void CheckVersion(Callback<const Json&> done);

}  // namespace meja::HttpSender
