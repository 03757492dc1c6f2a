// What travels on the socket in the slot room.
#pragma once

#include "Net/CommandCatalog.h"

namespace meja::slot {

const CommandTable& WireCommands();

}  // namespace meja::slot
