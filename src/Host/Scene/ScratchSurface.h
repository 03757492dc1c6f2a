// The scratch surface: a cover (the kit's ScratchCover) that the finger wears away, and that tells
// when a press on it begins and ends. What lies beneath is the prefab's own.
//
//   AddScrapingCallBack(view_.cover, opening(), [this](bool isDown) { ... });
#pragma once

#include <functional>

#include "Host/Scene/Node.h"

namespace meja {

// `handler` hears true when a press on the cover begins and false when it ends, wherever the
// finger is then. A disabled cover neither wears nor reports.
void AddScrapingCallBack(Node cover, Scope& scope, std::function<void(bool isDown)> handler);
// The share of the cover that the finger has worn away, from 0 to 1.
double ScratchedShare(Node cover);

}  // namespace meja
