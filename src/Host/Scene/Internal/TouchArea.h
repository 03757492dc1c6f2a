// The item that takes a finger for its parent. In a prefab it always swallows taps; one that the
// host added to a plain widget does so only while it has a handler.
#pragma once

#include <QPointer>
#include <QQuickItem>

#include "Host/Runtime/Scope.h"
#include "Host/Scene/Geometry.h"

namespace meja {

class TouchArea : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(bool pressed READ pressed NOTIFY pressedChanged)
  Q_PROPERTY(bool blocksWheel MEMBER blocksWheel_)

 public:
  explicit TouchArea(QQuickItem* parent = nullptr);

  // The widget's own area, if it has one, and the same made on demand.
  static TouchArea* Of(QQuickItem* widget);
  static TouchArea& For(QQuickItem* widget);

  bool pressed() const { return pressed_; }
  bool HasHandler() const { return click || press || dragOver || drag; }
  int tapCount() const { return tapCount_; }
  void DropHandlers();
  // A tap that comes from elsewhere than the finger, such as a key that stands for the widget.
  // Nothing while the widget is hidden or disabled.
  Q_INVOKABLE void tap();
  bool contains(const QPointF& point) const override;

  Q_SIGNAL void pressedChanged();
  Q_SIGNAL void tapped();

  Callback<> click;
  Callback<bool> press;
  Callback<> dragOver;
  // The widget follows the finger once it has moved far enough to be no tap: true then, and false
  // when the finger leaves. A drag is never a tap.
  Callback<bool> drag;

 private:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseUngrabEvent() override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;
  void wheelEvent(QWheelEvent* event) override;
  void SetPressed(bool pressed);
  void Tapped();

  void EndDrag();

  QPointer<TouchArea> under_;
  QPointF pressedAt_;   // In the scene.
  Vec2 widgetAtPress_;  // The widget's place in its parent.
  bool dragging_ = false;
  int tapCount_ = 0;
  bool pressed_ = false;
  bool blocksWheel_ = false;
  bool isAdded_ = false;
};

}  // namespace meja
