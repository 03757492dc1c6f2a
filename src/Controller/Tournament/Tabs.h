// A strip of the kit's tabs, of which one is selected.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

// Wires the strip's children and selects the first. `select` gets a tab's index, from 0. A tap on
// the selected tab is silent and does nothing, unless there is a `reselect`.
void AddTabs(Scope& scope, Node strip, std::function<void(int index)> select,
             std::function<void()> reselect = {});

}  // namespace meja
