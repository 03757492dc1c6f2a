// Drawing a line (the kit's PolyLine) point to point over a time: the pay lines of the slots.
#pragma once

#include <vector>

#include "Host/Scene/Node.h"

namespace meja {

// The points count from the centre of the line's parent, y up. Shows the line; the tween ends when
// it is drawn to the last point.
Tween DrawLine(Node line, double seconds, const std::vector<Vec2>& points, Color color);
// The same through the points that the line has, as its prefab gives them.
Tween DrawLine(Node line, double seconds, Color color);

}  // namespace meja
