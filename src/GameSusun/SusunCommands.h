// What travels on the socket at the Susun table.
#pragma once

#include "Net/CommandCatalog.h"

namespace meja::susun {

const CommandTable& WireCommands();

}  // namespace meja::susun
