// What the tests of the drawings need of Qt.
#pragma once

#include <cstdint>
#include <string_view>

#include "Host/Scene/Geometry.h"

namespace meja {

// The colour, as 0xRRGGBB, that is drawn at a place on the stage.
uint32_t ColorAt(Vec2 world);
// Logs a fault when the prefab does not compile.
void CompilePrefab(std::string_view name);

}  // namespace meja
