/*
 * Paints a striped plate with holes where a finger has slid, and measures how much is gone. Mouse
 * events bound for child items pass through the filter to Wear, which keeps two records: the
 * points, from which Repaint cuts the holes, and the grid cells, from which the share is counted.
 * Repaint rebuilds the whole image, and paint only copies it to the screen.
 */
#include "Host/Scene/Internal/ScratchSurface.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace meja {
namespace {

// The share that is gone is counted on a grid of this many cells a side.
constexpr int kGrid = 24;
constexpr double kCorner = 18;
constexpr double kStripeGap = 22;

}  // namespace

ScratchSurface::ScratchSurface(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setFiltersChildMouseEvents(true);
  wornCells_.assign(kGrid * kGrid, false);
  // The look properties write straight to their members, so this signal is what brings a new
  // colour, caption or brush into the image.
  connect(this, &ScratchSurface::lookChanged, this, &ScratchSurface::Repaint);
}

double ScratchSurface::scratched() const {
  // The factor 1.0 keeps the division from being one of integers: 144 worn cells of 576 give 0.25.
  return 1.0 * std::ranges::count(wornCells_, true) / wornCells_.size();
}

// The touch area that the widget's press handler added lies inside; the finger reaches it through
// here, so the cover sees every point that it slides over.
bool ScratchSurface::childMouseEventFilter(QQuickItem*, QEvent* event) {
  const bool isPress = event->type() == QEvent::MouseButtonPress;
  const bool isMove = event->type() == QEvent::MouseMove;
  if (!isEnabled() || (!isPress && !isMove)) return false;
  const auto* mouse = static_cast<QMouseEvent*>(event);
  if (isMove && !(mouse->buttons() & Qt::LeftButton)) return false;
  Wear(mapFromScene(mouse->scenePosition()));
  return false;  // The touch area still hears the finger.
}

void ScratchSurface::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickPaintedItem::geometryChange(now, before);
  if (now.size() != before.size()) Repaint();
}

void ScratchSurface::Wear(QPointF at) {
  if (width() <= 0 || height() <= 0) return;
  // Between two reports the finger went straight: wear the way, not only its ends.
  std::vector<QPointF> points{at};
  if (!worn_.empty()) {
    const QPointF from = worn_.back();
    const double length = std::hypot(at.x() - from.x(), at.y() - from.y());
    // Points lie at least half a brush radius apart, so their circles overlap. With a brush of 26,
    // a way of 40 gives 3 steps, and one of 5 gives none, which leaves just the end point.
    const int steps = static_cast<int>(length / std::max(brush_ / 2, 1.0));
    points.clear();
    for (int step = 1; step <= steps; ++step) points.push_back(from + (at - from) * step / steps);
    points.push_back(at);
  }
  const double oldShare = scratched();
  for (const QPointF point : points) {
    worn_.push_back(point);
    for (int row = 0; row < kGrid; ++row) {
      for (int column = 0; column < kGrid; ++column) {
        const QPointF centre((column + 0.5) * width() / kGrid, (row + 0.5) * height() / kGrid);
        // A cell counts as gone once its centre lies within the brush, even if its corners are
        // still covered.
        if (std::hypot(centre.x() - point.x(), centre.y() - point.y()) <= brush_) {
          wornCells_[row * kGrid + column] = true;
        }
      }
    }
  }
  Repaint();
  if (scratched() != oldShare) Q_EMIT scratchedChanged();
}

void ScratchSurface::Repaint() {
  // Rounded up to whole pixels; paint fits the image back to the item's exact size.
  const QSize size(static_cast<int>(std::ceil(width())), static_cast<int>(std::ceil(height())));
  if (size.isEmpty()) return;
  image_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
  image_.fill(Qt::transparent);
  QPainter painter(&image_);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath plate;
  plate.addRoundedRect(QRectF(QPointF(), size), kCorner, kCorner);
  painter.fillPath(plate, color_);
  painter.setClipPath(plate);
  painter.setPen(QPen(stripe_, 6));
  // The stripes lean right by the full height, so they start that far left of the plate to fill
  // its upper left corner too.
  for (double x = -size.height(); x < size.width(); x += kStripeGap) {
    painter.drawLine(QPointF(x, size.height()), QPointF(x + size.height(), 0));
  }
  if (!caption_.isEmpty()) {
    QFont font = painter.font();
    // A plate 140 high gets letters of 20 pixels, and one below 84 gets the minimum of 12.
    font.setPixelSize(std::max(12, size.height() / 7));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(0x5a, 0x60, 0x78));
    painter.drawText(QRectF(QPointF(), size).adjusted(12, 0, -12, 0),
                     Qt::AlignCenter | Qt::TextWordWrap, caption_);
  }
  // Clear mode makes the circles transparent whatever the brush colour, so this comes after plate,
  // stripes and caption are drawn.
  painter.setCompositionMode(QPainter::CompositionMode_Clear);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  for (const QPointF point : worn_) painter.drawEllipse(point, brush_, brush_);
  painter.end();
  update();
}

void ScratchSurface::paint(QPainter* painter) {
  if (!image_.isNull()) painter->drawImage(QRectF(0, 0, width(), height()), image_);
}

}  // namespace meja
