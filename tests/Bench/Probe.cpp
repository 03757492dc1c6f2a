// Preloaded into an unchanged Qt Quick program, to watch and tap its window. It reads one order a
// line, and answers "yes" or "no":
//   await NAME   once a frame that shows the widget has been drawn
//   tap NAME     at once, on the frontmost widget of that name, if there is one within the window
//   drawn        whether a frame has been drawn since it was last asked
//   shown NAME   at once, whether a widget of that name is shown
#include <unistd.h>

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSocketNotifier>
#include <cstdio>

namespace meja::bench {
namespace {

QQuickItem* FindShown(QQuickItem* item, const QString& name) {
  if (!item->isVisible()) return nullptr;
  if (item->objectName() == name) return item;
  const QList<QQuickItem*> children = item->childItems();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (QQuickItem* found = FindShown(*child, name)) return found;
  }
  return nullptr;
}

void Answer(bool isSo) {
  std::puts(isSo ? "probe: yes" : "probe: no");
  std::fflush(stdout);
}

class Probe final : public QObject {
 public:
  // The first order is read at once, so that it cannot miss the first frame.
  Probe() : QObject(qApp) {
    qApp->installEventFilter(this);
    connect(&orders_, &QSocketNotifier::activated, this, &Probe::TakeOrder);
    TakeOrder();
  }

 private:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (event->type() != QEvent::Show) return false;
    window_ = qobject_cast<QQuickWindow*>(receiver);
    if (!window_) return false;
    connect(window_, &QQuickWindow::frameSwapped, this, &Probe::OnDrawn);
    qApp->removeEventFilter(this);
    return false;
  }

  void TakeOrder() {
    QByteArray line;
    for (char next = 0; next != '\n'; line += next) {
      if (read(STDIN_FILENO, &next, 1) != 1) _exit(EXIT_FAILURE);  // The benchmark has gone.
    }
    const QString name = line.trimmed().split(' ').last();
    if (line.startsWith("tap")) return Answer(Tap(name));
    if (line.startsWith("drawn")) return Answer(std::exchange(hasDrawn_, false));
    if (line.startsWith("shown")) return Answer(window_ && FindShown(window_->contentItem(), name));
    awaited_ = name;
    if (window_) window_->update();
  }

  void OnDrawn() {
    hasDrawn_ = true;
    if (awaited_.isEmpty() || !FindShown(window_->contentItem(), awaited_)) return;
    awaited_.clear();
    Answer(true);
  }

  bool Tap(const QString& name) {
    const QQuickItem* item = FindShown(window_->contentItem(), name);
    if (!item) return false;
    const QPointF point = item->mapToScene(item->boundingRect().center());
    if (!QRectF(QPointF(), window_->size()).contains(point)) return false;
    for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, point, point, window_->mapToGlobal(point), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
      QCoreApplication::sendEvent(window_, &event);
    }
    return true;
  }

  QSocketNotifier orders_{STDIN_FILENO, QSocketNotifier::Read};
  QQuickWindow* window_ = nullptr;
  QString awaited_;
  bool hasDrawn_ = false;
};

void StartProbe() { new Probe; }

Q_COREAPP_STARTUP_FUNCTION(StartProbe)

}  // namespace
}  // namespace meja::bench
