// What a shot checks of the layout beyond cut-off texts: texts that run into each other or into a
// card, and what sticks out of the tile of a list.
//
// Only what is seen counts: a text that is fading away, turned edge-on or scrolled out of its list
// is passed over, and a view is compared with itself only, since the one above covers the other.
// A prefab marks a deliberate overlap with `property bool mayOverlap: true` (a count on a tile),
// and a widget that is meant to reach over its tile's edge with `mayOverhang`; either holds for the
// widget's children too.
#pragma once

#include <string>
#include <vector>

namespace meja::window {

// How close a text may come to the edge of its tile.
inline constexpr double kTileMargin = 16;

// One line for each fault, naming the texts or the widget.
std::vector<std::string> LayoutFaults();

}  // namespace meja::window
