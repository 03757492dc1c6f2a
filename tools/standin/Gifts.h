// The gifts that a player owns, as a profile shows them.
#pragma once

#include "standin/Core/Server.h"

namespace meja::standin {

// {"list": [{"id", "name", "icon", "exdesc"}], "curr": {"id", "icon"}}; no "curr" without a worn
// gift.
Json OwnedGifts(Server& server, const Account& player);

}  // namespace meja::standin
