#include "Host/Scene/Internal/TouchArea.h"

#include "Host/Scene/Internal/Stage.h"

#include <QLineF>
#include <QQuickWindow>
#include <algorithm>
#include <utility>

namespace meja {
namespace {

// How far a finger may move, in stage units, and still make a tap.
constexpr double kDragThreshold = 10;

// The frontmost area at a point of the window that wants to hear of a sliding finger.
TouchArea* DragTargetAt(QQuickItem* item, QPointF point) {
  if (!item->isVisible() || !item->isEnabled()) return nullptr;
  QList<QQuickItem*> children = item->childItems();
  std::stable_sort(children.begin(), children.end(),
                   [](QQuickItem* a, QQuickItem* b) { return a->z() < b->z(); });
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (TouchArea* found = DragTargetAt(*child, point)) return found;
  }
  auto* area = qobject_cast<TouchArea*>(item);
  return area && area->dragOver && area->contains(area->mapFromScene(point)) ? area : nullptr;
}

}  // namespace

TouchArea::TouchArea(QQuickItem* parent) : QQuickItem(parent) {
  setAcceptedMouseButtons(Qt::LeftButton);
}

TouchArea* TouchArea::Of(QQuickItem* widget) {
  if (auto* area = qobject_cast<TouchArea*>(widget)) return area;
  for (QQuickItem* child : widget->childItems()) {
    if (auto* area = qobject_cast<TouchArea*>(child)) return area;
  }
  return nullptr;
}

TouchArea& TouchArea::For(QQuickItem* widget) {
  if (TouchArea* area = Of(widget)) return *area;
  auto* area = new TouchArea(widget);
  area->isAdded_ = true;
  area->setZ(-1);  // Buttons inside the widget come first.
  const auto fill = [area, widget] { area->setSize(widget->size()); };
  connect(widget, &QQuickItem::widthChanged, area, fill);
  connect(widget, &QQuickItem::heightChanged, area, fill);
  fill();
  return *area;
}

void TouchArea::DropHandlers() {
  click = {};
  press = {};
  dragOver = {};
  drag = {};
}

bool TouchArea::contains(const QPointF& point) const {
  // Qt maps points into an item that is edge-on, or scaled to nothing, as if it were not.
  return itemTransform(nullptr, nullptr).isInvertible() && QQuickItem::contains(point);
}

void TouchArea::mousePressEvent(QMouseEvent* event) {
  if (isAdded_ && !HasHandler()) return event->ignore();
  under_ = this;
  pressedAt_ = event->scenePosition();
  if (drag && parentItem()) widgetAtPress_ = Module<Stage>().NodeOf(parentItem()).LocalPosition();
  SetPressed(true);
}

void TouchArea::mouseMoveEvent(QMouseEvent* event) {
  QQuickItem* widget = parentItem();
  if (drag && widget && widget->parentItem() && pressed_) {
    const QQuickItem* frame = widget->parentItem();
    const QPointF moved =
        frame->mapFromScene(event->scenePosition()) - frame->mapFromScene(pressedAt_);
    if (!dragging_ && QLineF(QPointF(), moved).length() > kDragThreshold) {
      dragging_ = true;
      drag(true);
    }
    // The handler may have dropped the drag, or the widget.
    if (dragging_ && parentItem()) {
      Module<Stage>()
          .NodeOf(parentItem())
          .SetLocalPosition(widgetAtPress_ + Vec2{moved.x(), -moved.y()});
    }
  }
  if (!press && !dragOver) return;
  TouchArea* target = DragTargetAt(window()->contentItem(), event->scenePosition());
  if (std::exchange(under_, target) != target && target) target->dragOver();
}

void TouchArea::mouseReleaseEvent(QMouseEvent* event) {
  const bool isTap = pressed_ && !dragging_ && contains(event->position());
  SetPressed(false);
  EndDrag();
  if (isTap) Tapped();
}

void TouchArea::tap() {
  if (isVisible() && isEnabled()) Tapped();
}

void TouchArea::Tapped() {
  ++tapCount_;
  Q_EMIT tapped();
  click();
}

void TouchArea::mouseUngrabEvent() {
  SetPressed(false);
  EndDrag();
}

void TouchArea::EndDrag() {
  if (std::exchange(dragging_, false)) drag(false);
}

void TouchArea::itemChange(ItemChange change, const ItemChangeData& data) {
  // An area switched off under the finger hears no release, so it lets go here, or its next press
  // would find it still pressed and go unheard. The handler is not told: a release now would act
  // as one where the finger was lifted.
  if (change == ItemEnabledHasChanged && !data.boolValue && std::exchange(pressed_, false)) {
    Q_EMIT pressedChanged();
  }
  QQuickItem::itemChange(change, data);
}

void TouchArea::wheelEvent(QWheelEvent* event) { event->setAccepted(blocksWheel_); }

void TouchArea::SetPressed(bool pressed) {
  if (std::exchange(pressed_, pressed) == pressed) return;
  Q_EMIT pressedChanged();
  press(pressed);
}

}  // namespace meja
