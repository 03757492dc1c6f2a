/*
 * Looks up drawings by name and supplies the geometry, colour and caption helpers they share. Fit
 * and MapTo work together: the first picks a box of the right proportions, the second lets the
 * caller paint it in units of its own, as DrawCaption does.
 */
#include "Host/Scene/Art/Drawings.h"

namespace meja {

Drawing FindDrawing(const QString& name) {
  static constexpr std::pair<const char*, Drawing> kDrawings[] = {
      {"Backdrop", DrawBackdrop}, {"Card", DrawCard}, {"Chip", DrawChip}, {"Coin", DrawCoin},
      {"Felt", DrawFelt},         {"Pips", DrawPips}, {"Rays", DrawRays}, {"Ring", DrawRing},
      {"Sparkle", DrawSparkle},   {"Suit", DrawSuit}, {"Tile", DrawTile}};
  for (const auto& [known, drawing] : kDrawings) {
    if (name == QLatin1String(known)) return drawing;
  }
  return nullptr;
}

QColor ColorOf(const QJsonValue& value, QColor fallback) {
  // A missing or non-string value reads as an empty string, which is no valid colour and so gives
  // the fallback.
  const QColor color = QColor::fromString(value.toString());
  return color.isValid() ? color : fallback;
}

double ShortSide(const QRectF& box) { return std::min(box.width(), box.height()); }

QRectF Around(QPointF centre, QSizeF size) {
  return {centre - QPointF(size.width(), size.height()) / 2, size};
}

QRectF Inset(const QRectF& box, double margin) {
  return box.adjusted(margin, margin, -margin, -margin);
}

// A square shape in a box of 200 by 100 becomes 100 by 100, starting 50 from the left.
QRectF Fit(const QRectF& box, QSizeF shape) {
  return Around(box.center(), shape.scaled(box.size(), Qt::KeepAspectRatio));
}

void MapTo(QPainter& painter, const QRectF& box, QSizeF units) {
  // Translate before scaling, or the box's corner would be scaled as well.
  painter.translate(box.topLeft());
  painter.scale(box.width() / units.width(), box.height() / units.height());
}

QLinearGradient Downward(const QRectF& box, QColor top, QColor bottom) {
  QLinearGradient gradient(box.topLeft(), box.bottomLeft());
  gradient.setStops({{0, top}, {1, bottom}});
  return gradient;
}

void DrawCaption(QPainter& painter, const QRectF& box, const QString& text, QColor color,
                 QColor outline) {
  constexpr double kEm = 100;
  constexpr double kCapitalHeight = 71;
  constexpr double kLineHeight = 130;  // Leaves room for the marks above and below Thai letters.
  constexpr double kOutlineWidth = 14;
  if (text.isEmpty()) return;
  QFont font(kTextFamily);
  font.setPixelSize(kEm);
  font.setBold(true);
  font.setHintingPreference(QFont::PreferNoHinting);
  QPainterPath line;
  line.setFillRule(Qt::WindingFill);
  // The baseline lies at (130 + 71) / 2 = 100.5, so capitals reach from 29.5 to 100.5, centred in
  // the line.
  line.addText(0, (kLineHeight + kCapitalHeight) / 2, font, text);
  const QRectF ink = line.boundingRect();
  const QSizeF size(ink.width() + kOutlineWidth, kLineHeight);
  // Ink from 10 to 210 gives a width of 214 and a shift of -3. It then spans 7 to 207, with half
  // the outline's width free on either side.
  line.translate(size.width() / 2 - ink.center().x(), 0);

  painter.save();
  MapTo(painter, Fit(box, size), size);
  if (outline.alpha() > 0) {
    painter.strokePath(line,
                       QPen(outline, kOutlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  }
  // Filled after the stroke, to cover the half of the outline that falls inside the letters.
  painter.fillPath(line, color);
  painter.restore();
}

}  // namespace meja
