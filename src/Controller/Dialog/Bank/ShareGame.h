// The bank's offer to a player without friends: a post of the game's link.
#pragma once

#include "Host/Runtime/Scope.h"

namespace meja {

// A guest signs in to the social network first, and stays a guest.
void ShareGame(Scope& scope);

}  // namespace meja
