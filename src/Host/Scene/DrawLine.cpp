/*
 * Both forms restart the line's `progress` and animate it evenly from 0 to 1; the first sets new
 * points beforehand, or returns an empty tween when there is no line.
 */
#include "Host/Scene/DrawLine.h"

namespace meja {

Tween DrawLine(Node line, double seconds, const std::vector<Vec2>& points, Color color) {
  if (!line) return {};
  const Node parent = line.Parent();
  Json shape = Json::List();
  for (const Vec2 point : points) {
    // Points arrive in the parent's space, but the line keeps them in its own.
    const Vec2 own = line.ToLocal(parent.ToWorld(point));
    shape.Push(Json::List({own.x, own.y}));
  }
  line.Set("points", shape);
  return DrawLine(line, seconds, color);
}

Tween DrawLine(Node line, double seconds, Color color) {
  // An earlier tween would go on changing the line.
  line.KillTweens();
  line.SetColor(color);
  line.Set("progress", 0);
  line.SetActive(true);
  return line.Animate(seconds, "progress", 1).Ease(Easing::Linear);
}

}  // namespace meja
