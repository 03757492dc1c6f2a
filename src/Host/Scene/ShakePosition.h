// Shaking a widget about where it stands, ever less, for a blow such as a big win.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

// The widget swings up to `strength` away on each axis and is back in its place at the end.
Tween ShakePosition(Scope& scope, Node node, double seconds, Vec2 strength);

}  // namespace meja
