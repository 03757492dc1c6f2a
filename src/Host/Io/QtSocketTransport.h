// The game's connection over the real network.
#pragma once

#include <memory>

#include "Host/Io/SocketTransport.h"

namespace meja {

std::shared_ptr<SocketTransport> MakeQtSocketTransport();

}  // namespace meja
