// Draws a Kit Switch, or a widget that holds one, in its state.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

// The knob moves to the right when on, and the word beside it says which.
void ShowSwitch(Node toggle, bool isOn);

}  // namespace meja
