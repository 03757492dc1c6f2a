// Spares each frame the work that Qt Quick would do for nothing in a game.
#pragma once

class QQuickWindow;

namespace meja {

void TuneWindow(QQuickWindow& window);

}  // namespace meja
