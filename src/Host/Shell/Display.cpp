#include "Host/Shell/Display.h"

#include <QDir>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <cstdio>
#include <cstdlib>

namespace meja {
namespace {

// Qt has no way to fail at this point other than a fatal message, followed by an abort.
void ExitWhenFatal(QtMsgType type, const QMessageLogContext&, const QString&) {
  if (type != QtFatalMsg) return;
  std::fputs("meja: cannot open a display; run it on a desktop, or set DISPLAY\n", stderr);
  std::_Exit(EXIT_FAILURE);
}

bool HasGpu() {
  const bool hasDevice = !QDir("/dev/dri").entryList({"renderD*"}, QDir::System).isEmpty() ||
                         QFile::exists("/dev/nvidia0");
  if (!hasDevice) return false;

  // This display may still be one that the GPU does not drive.
  QOffscreenSurface surface;
  surface.create();
  QOpenGLContext context;
  if (!context.create() || !context.makeCurrent(&surface)) return false;
  const QByteArray renderer(
      reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER)));
  return !renderer.contains("llvmpipe") && !renderer.contains("softpipe");
}

}  // namespace

std::unique_ptr<QGuiApplication> OpenDisplay(int& argc, char** argv) {
  const QtMessageHandler usual = qInstallMessageHandler(ExitWhenFatal);
  auto application = std::make_unique<QGuiApplication>(argc, argv);
  qInstallMessageHandler(usual);
  return application;
}

void ChooseRenderer() {
  if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") && !HasGpu()) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  }
}

}  // namespace meja
