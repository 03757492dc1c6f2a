// Web requests over the real network.
#pragma once

#include <memory>

#include "Host/Io/HttpTransport.h"

namespace meja {

std::shared_ptr<HttpTransport> MakeQtHttpTransport(
    double timeoutSeconds = HttpTransport::kTimeoutSeconds);

}  // namespace meja
