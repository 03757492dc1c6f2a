/*
 * Passes presses on the cover to the handler and reads the worn share from its `scratched`
 * property.
 */
#include "Host/Scene/ScratchSurface.h"

namespace meja {

void AddScrapingCallBack(Node cover, Scope& scope, std::function<void(bool)> handler) {
  cover.AddPress(scope, std::move(handler));
}

double ScratchedShare(Node cover) { return cover.Get("scratched").Number(); }

}  // namespace meja
