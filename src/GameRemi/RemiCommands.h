// What travels on the socket at the Remi table.
#pragma once

#include "Net/CommandCatalog.h"

namespace meja::remi {

const CommandTable& WireCommands();

}  // namespace meja::remi
