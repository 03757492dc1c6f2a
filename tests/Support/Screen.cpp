/*
 * Reads the stage's window and asks the stage for prefabs.
 */
#include "Support/Screen.h"

#include "Host/Scene/Internal/Stage.h"

namespace meja {

uint32_t ColorAt(Vec2 world) {
  // World (0, 0) is the middle with y upwards; pixels count down from the top left.
  const QPointF place(kStageSize.x / 2 + world.x, kStageSize.y / 2 - world.y);
  return Module<Stage>().window().grabWindow().pixel(place.toPoint()) & RGB_MASK;
}

void CompilePrefab(std::string_view name) { Module<Stage>().Prefab(name); }

}  // namespace meja
