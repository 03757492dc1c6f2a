// What travels on the socket in the banker QiuQiu hall.
#pragma once

#include "Net/CommandCatalog.h"

namespace meja::game99h {

const CommandTable& WireCommands();

}  // namespace meja::game99h
