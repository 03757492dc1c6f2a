#include "Host/Scene/Internal/WindowTuning.h"

#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquickwindow_p.h>
#include <QtQuick/private/qsgabstractsoftwarerenderer_p.h>

namespace meja {
namespace {

constexpr int kManyChanges = 200;

// The software renderer keeps the exact outline of all that has changed. For a shower of chips that
// takes longer than drawing the whole window.
void DrawAllAfterManyChanges(const QQuickWindowPrivate& window) {
  auto* renderer = dynamic_cast<QSGAbstractSoftwareRenderer*>(window.renderer);
  if (!renderer) return;
  int changes = 0;
  for (QQuickItem* item = window.dirtyItemList; item;
       item = QQuickItemPrivate::get(item)->nextDirtyItem) {
    if (++changes == kManyChanges) return renderer->markDirty();
  }
}

}  // namespace

void TuneWindow(QQuickWindow& window) {
  QQuickWindowPrivate* inner = QQuickWindowPrivate::get(&window);
  // Nothing answers to a resting pointer, so Qt need not search the scene for it in every frame.
  inner->deliveryAgentPrivate()->frameSynchronousHoverEnabled = false;
  QObject::connect(
      &window, &QQuickWindow::beforeSynchronizing, &window,
      [inner] { DrawAllAfterManyChanges(*inner); }, Qt::DirectConnection);
}

}  // namespace meja
