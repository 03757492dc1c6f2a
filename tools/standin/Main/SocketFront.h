// The stand-in's game socket on a real port.
#pragma once

#include <QTcpServer>

#include "standin/Core/Gateway.h"

namespace meja::standin {

void ServeSocket(QTcpServer& listener, Server& server, const Gateway& gateway);

}  // namespace meja::standin
