// What travels on the socket at the card-compare table.
#pragma once

#include "Net/CommandCatalog.h"

namespace meja::game4a {

const CommandTable& WireCommands();

}  // namespace meja::game4a
