// What travels on the socket at the Samgong table.
#pragma once

#include "Net/CommandCatalog.h"

namespace meja::samgong {

const CommandTable& WireCommands();

}  // namespace meja::samgong
