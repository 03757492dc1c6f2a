/*
 * Acts on the stage's window through Qt events and window states, with no window system involved.
 */
#include "Support/RealWindow.h"

#include <QCloseEvent>
#include <QTest>

#include "Host/Scene/Internal/Stage.h"

namespace meja {

void StrikeEscape() { QTest::keyClick(&Module<Stage>().window(), Qt::Key_Escape); }

bool RequestClose() {
  QCloseEvent close;
  QCoreApplication::sendEvent(&Module<Stage>().window(), &close);
  // A QCloseEvent starts out accepted, so false means that a handler ignored it.
  return close.isAccepted();
}

void SetMinimised(bool isMinimised) {
  Module<Stage>().window().setWindowState(isMinimised ? Qt::WindowMinimized : Qt::WindowNoState);
  QCoreApplication::processEvents();
}

}  // namespace meja
