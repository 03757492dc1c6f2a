// What travels on the socket in the banker Samgong hall.
#pragma once

#include "Net/CommandCatalog.h"

namespace meja::sakongh {

const CommandTable& WireCommands();

}  // namespace meja::sakongh
