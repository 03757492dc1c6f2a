/*
 * Watches the stage's window through an event filter and a state signal, and turns what happens
 * there into calls of the shell's hooks. The hooks are called only while the game counts as
 * inited. Key events still go on to the window afterwards; only a close that the game refuses is
 * held back.
 */
#include "Host/Shell/WindowEvents.h"

#include <QKeyEvent>
#include <algorithm>
#include <utility>

#include "Host/Scene/Internal/Stage.h"
#include "Host/Sdk/App.h"
#include "Host/Sdk/Desktop/Sheet.h"

namespace meja {
namespace {

bool IsCoveredByTheHost() {
  return std::ranges::any_of(Module<Stage>().layer(Layer::Sheet)->childItems(),
                             &QQuickItem::isVisible);
}

class WindowWatcher final : public QObject {
 public:
  explicit WindowWatcher(ShellHooks hooks) : hooks_(std::move(hooks)) {
    QQuickWindow& window = Module<Stage>().window();
    window.installEventFilter(this);
    connect(&window, &QWindow::windowStateChanged, this,
            [this](Qt::WindowState state) { SetPaused(state == Qt::WindowMinimized); });
  }

 private:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Close) return KeepsOpen(*event);
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (key.key() != Qt::Key_Escape || key.isAutoRepeat()) return false;

    // A stroke that cancels a sheet or the file dialog must not also close what lies below.
    if (event->type() == QEvent::KeyPress) {
      // Noted before Cancel, which may take away the very sheet that covers the game. The release
      // reaches the game only if its press found nothing on that layer.
      isBackKeyDown_ = !IsCoveredByTheHost();
      Module<Sheet>().Cancel();
    } else if (std::exchange(isBackKeyDown_, false) && Module<App>().IsGameInited()) {
      hooks_.back();
    }
    return false;
  }

  // Before the game runs, and once it has quit, the window closes as usual.
  bool KeepsOpen(QEvent& close) const {
    if (!Module<App>().IsGameInited() || !hooks_.close || hooks_.close()) return false;
    // Returning true only stops the event here. Ignoring it tells Qt that the close was refused.
    close.ignore();
    return true;
  }

  void SetPaused(bool isPaused) {
    // Going from normal to maximised changes nothing here and calls no hook. The flag changes only
    // together with a hook call, so a resume always follows a pause.
    if (isPaused == isPaused_ || !Module<App>().IsGameInited()) return;
    isPaused_ = isPaused;
    (isPaused ? hooks_.pause : hooks_.resume)();
  }

  ShellHooks hooks_;
  bool isPaused_ = false;
  bool isBackKeyDown_ = false;
};

}  // namespace

std::shared_ptr<void> WatchWindow(const ShellHooks& hooks) {
  // Destroying the watcher also removes its event filter and its signal connection.
  return std::make_shared<WindowWatcher>(hooks);
}

}  // namespace meja
