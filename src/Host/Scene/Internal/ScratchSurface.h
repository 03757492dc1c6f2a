// The QML type `ScratchSurface` (import Host): a foil cover that a finger wears away where it
// slides while pressed. It keeps the worn places until it is made again, and tells how much of it
// is gone. The press itself is reported by the widget's touch area (Host/Scene/ScratchSurface.h).
// Private to the host.
#pragma once

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <vector>

namespace meja {

class ScratchSurface : public QQuickPaintedItem {
  Q_OBJECT
  Q_PROPERTY(QColor color MEMBER color_ NOTIFY lookChanged)
  Q_PROPERTY(QColor stripe MEMBER stripe_ NOTIFY lookChanged)
  Q_PROPERTY(QString caption MEMBER caption_ NOTIFY lookChanged)
  Q_PROPERTY(double brush MEMBER brush_ NOTIFY lookChanged)            // The worn circle's radius.
  Q_PROPERTY(double scratched READ scratched NOTIFY scratchedChanged)  // From 0 to 1.

 public:
  explicit ScratchSurface(QQuickItem* parent = nullptr);

  double scratched() const;
  void paint(QPainter* painter) override;

  Q_SIGNAL void lookChanged();
  Q_SIGNAL void scratchedChanged();

 protected:
  bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;
  void geometryChange(const QRectF& now, const QRectF& before) override;

 private:
  void Wear(QPointF at);
  void Repaint();

  QColor color_ = QColor(0xb8, 0xbe, 0xcc);
  QColor stripe_ = QColor(0xd4, 0xd9, 0xe4);
  QString caption_;
  double brush_ = 26;
  std::vector<QPointF> worn_;  // In the item's own units.
  std::vector<bool> wornCells_;
  QImage image_;
};

}  // namespace meja
