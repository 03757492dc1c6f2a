// Turns SIGINT, SIGTERM and SIGHUP into an orderly end of the event loop.
#pragma once

namespace meja {

// Call it once, when the application object exists. A second signal ends the process at once.
void ExitEventLoopOnSignals();

}  // namespace meja
