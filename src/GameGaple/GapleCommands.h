// What travels on the socket at the Gaple table.
#pragma once

#include "Net/CommandCatalog.h"

namespace meja::gaple {

const CommandTable& WireCommands();

}  // namespace meja::gaple
