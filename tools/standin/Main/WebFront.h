// The stand-in's HTTP side on a real port: the sealed endpoint, pages and pictures.
#pragma once

#include <QHttpServer>

#include "standin/Core/Gateway.h"

namespace meja::standin {

void ServeWeb(QHttpServer& http, Server& server, const Gateway& gateway);

}  // namespace meja::standin
