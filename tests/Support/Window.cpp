#include "Support/Window.h"

#include <QGuiApplication>
#include <QTest>

#include "Host/Runtime/Scheduler.h"
#include "Host/Scene/Internal/Stage.h"
#include "Host/Scene/Markup.h"

namespace meja {

GameTimeDriver::GameTimeDriver() : start_(GameTime()) {
  install();
  endless_.setStartValue(0);
  endless_.setEndValue(1);
  endless_.setLoopCount(-1);
  endless_.start();
  QCoreApplication::sendPostedEvents();
}

GameTimeDriver::~GameTimeDriver() {
  endless_.stop();
  uninstall();
}

qint64 GameTimeDriver::elapsed() const { return qRound64((GameTime() - start_) * 1000); }

namespace window {
namespace {

QQuickWindow& TheWindow() { return Module<Stage>().window(); }

void CollectShown(QQuickItem* item, std::vector<QQuickItem*>& shown) {
  if (!item->isVisible()) return;
  shown.push_back(item);
  for (QQuickItem* child : item->childItems()) CollectShown(child, shown);
}

}  // namespace

void Show() {
  TheWindow().show();
  TheWindow().requestActivate();
  QCoreApplication::processEvents();
}

void Settle() {
  QCoreApplication::sendPostedEvents();
  QEvent update(QEvent::UpdateRequest);
  QCoreApplication::sendEvent(&TheWindow(), &update);
}

void Mouse(QEvent::Type type, Vec2 world) {
  const QPointF point =
      Module<Stage>().root()->mapToScene({kStageSize.x / 2 + world.x, kStageSize.y / 2 - world.y});
  QMouseEvent event(type, point, point, TheWindow().mapToGlobal(point),
                    type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, {});
  event.setTimestamp(1 + static_cast<quint64>(GameTime() * 1000));
  QCoreApplication::sendEvent(&TheWindow(), &event);
}

void TypeText(std::string_view text) {
  QTest::keySequence(&TheWindow(), QKeySequence::SelectAll);
  QTest::keyClick(&TheWindow(), Qt::Key_Delete);
  for (const char32_t character : ToQt(text).toUcs4()) {
    QInputMethodEvent event;
    event.setCommitString(QString::fromUcs4(&character, 1));
    QCoreApplication::sendEvent(TheWindow().focusObject(), &event);
  }
}

void PressEnter() { QTest::keyClick(&TheWindow(), Qt::Key_Return); }

std::vector<QQuickItem*> ShownItems() {
  std::vector<QQuickItem*> shown;
  for (int layer = static_cast<int>(Layer::Sheet); layer >= 0; --layer) {
    const auto views = Module<Stage>().layer(static_cast<Layer>(layer))->childItems();
    for (auto view = views.rbegin(); view != views.rend(); ++view) CollectShown(*view, shown);
  }
  return shown;
}

std::vector<std::string> ClippedTexts() {
  std::vector<std::string> clipped;
  for (const QQuickItem* item : ShownItems()) {
    const QVariant mayElide = item->property("mayElide");
    if (mayElide.isValid() && !mayElide.toBool() && item->property("truncated").toBool()) {
      clipped.push_back(StripMarkup(item->property("caption").toString().toStdString()));
    }
  }
  return clipped;
}

bool SavePicture(const QString& file) {
  Stage& stage = Module<Stage>();
  const Node night = stage.Instantiate(stage.Prefab("Backdrop"), stage.root());
  const std::unique_ptr<QQuickItem> item(night.state()->item);
  item->setZ(-1);
  Settle();
  return TheWindow().grabWindow().save(file);
}

}  // namespace window
}  // namespace meja
