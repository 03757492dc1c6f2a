// The two labels that rise over a hall's seats and its button of those without seats: a result's
// gain, and a hit-pool payout in its bubble.
#pragma once

#include <functional>

#include "Host/Scene/Node.h"

namespace meja {

// The label's place nearest `local` (in its parent) where it lies whole on the stage's width; a
// seat at the stage's edge keeps its labels readable.
Vec2 KeptOnStage(Node label, Vec2 local);
// Both keep the label on the stage. Fades in as it rises from `start` to `top`, then fades out.
// Answers the rise.
Tween RiseAndFade(Node label, Vec2 start, Vec2 top);
// Shows the bubble, rises from `rest` to `top`, and then goes back there hidden.
void RiseBubble(Scope& scope, Node bubble, Vec2 rest, Vec2 top, std::function<void()> done = {});

}  // namespace meja
