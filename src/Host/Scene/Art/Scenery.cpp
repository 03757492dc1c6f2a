// What the pieces lie on, and the lights around them.
#include "Host/Scene/Art/Drawings.h"

namespace meja {
namespace {

constexpr QColor kGold(0xff, 0xd9, 0x66);

// Stretches to whatever shape it fills.
QRadialGradient Glow(QPointF centre, double radius, const QGradientStops& stops) {
  QRadialGradient glow(centre, radius);
  // Centre and radius now count from 0 to 1 across the filled shape's bounds, so a circle becomes
  // an ellipse on a wide one.
  glow.setCoordinateMode(QGradient::ObjectMode);
  glow.setStops(stops);
  return glow;
}

QColor WithAlpha(QColor color, float alpha) {
  color.setAlphaF(alpha);
  return color;
}

// Half the short side as radius gives straight long sides with round ends: 400 by 200 gets a
// radius of 100. Pen and brush are the caller's.
void DrawOval(QPainter& painter, const QRectF& box) {
  painter.drawRoundedRect(box, ShortSide(box) / 2, ShortSide(box) / 2);
}

}  // namespace

void DrawBackdrop(QPainter& painter, const QRectF& box, const QJsonObject& values) {
  // The lower corners are about 0.77 from the centre, just within the radius of 0.78, so the
  // darkest colour is reached only there.
  painter.fillRect(box, Glow({0.5, 0.42}, 0.78,
                             {{0, ColorOf(values["color"], QColor(0x29, 0x37, 0x74))},
                              {1, QColor(0x0b, 0x10, 0x26)}}));
}

// Paints from the bottom up: shadow, wooden rail, cloth with its gold edge, and a faint line on
// the cloth. Each oval covers the middle of the one before, so the order matters.
void DrawFelt(QPainter& painter, const QRectF& box, const QJsonObject& values) {
  const QColor cloth = ColorOf(values["color"], QColor(0x1f, 0x96, 0x63));
  const double rail = ShortSide(box) * 0.042;
  const double shadow = rail * 0.7;
  // The table gives up the shadow's height at the bottom, so that the shadow, moved down by as
  // much, still ends inside the box. A short side of 500 gives a rail of 21 and a shadow of 14.7.
  const QRectF table = box.adjusted(0, 0, 0, -shadow);

  painter.setBrush(QColor(0, 0, 0, 80));
  DrawOval(painter, table.translated(0, shadow));
  painter.setBrush(Downward(table, QColor(0x8c, 0x5a, 0x2b), QColor(0x42, 0x24, 0x0f)));
  DrawOval(painter, table);
  painter.setPen(QPen(QColor(0xe9, 0xc4, 0x6a), 2));
  painter.setBrush(Glow({0.5, 0.48}, 0.6, {{0, cloth}, {1, cloth.darker(175)}}));
  DrawOval(painter, Inset(table, rail));
  painter.setPen(QPen(QColor(255, 255, 255, 24), 2));
  painter.setBrush(Qt::NoBrush);
  DrawOval(painter, Inset(table, rail * 3.4));
}

void DrawRing(QPainter& painter, const QRectF& box, const QJsonObject& values) {
  constexpr int kFullTurn = 360 * 16;  // In the painter's sixteenths of a degree.
  const double thickness = values["thickness"].toDouble(6);
  // A missing value means a full ring, and values outside 0 to 1 are held to the ends.
  const double share = std::clamp(values["value"].toDouble(1), 0.0, 1.0);
  // Half the stroke falls outside the ellipse; the default thickness of 6 needs an inset of 3.5.
  const QRectF ring = Inset(Fit(box), thickness / 2 + 0.5);
  painter.setPen(QPen(QColor(0, 0, 0, 110), thickness));
  painter.drawEllipse(ring);
  painter.setPen(QPen(ColorOf(values["color"], kGold), thickness, Qt::SolidLine, Qt::RoundCap));
  // The arc starts at the top, and a positive span runs anticlockwise: a share of 0.25 ends at the
  // left.
  painter.drawArc(ring, kFullTurn / 4, qRound(share * kFullTurn));
}

void DrawRays(QPainter& painter, const QRectF& box, const QJsonObject& values) {
  constexpr int kRays = 12;
  constexpr double kStep = 360.0 / kRays;
  const QColor color = ColorOf(values["color"], kGold);
  const QRectF disc = Fit(box);
  QPainterPath rays;
  for (int ray = 0; ray < kRays; ++ray) {
    rays.moveTo(disc.center());
    // Each ray fills 15 degrees of its 30, so gaps and rays are equally wide. arcTo adds the line
    // from the centre, and filling closes the wedge.
    rays.arcTo(disc, ray * kStep, kStep / 2);
  }
  QRadialGradient light(disc.center(), disc.width() / 2);
  light.setStops({{0, WithAlpha(color, 0.7f)}, {1, WithAlpha(color, 0)}});
  painter.fillPath(rays, light);
  light.setRadius(disc.width() / 3);
  // The glow fades out at a third of the width, exactly where this square's sides are nearest, so
  // its edges don't show.
  painter.fillRect(Around(disc.center(), disc.size() * 2 / 3), light);
}

void DrawSparkle(QPainter& painter, const QRectF& box, const QJsonObject& values) {
  const QRectF square = Fit(box);
  const QPointF centre = square.center();
  QPainterPath star({centre.x(), square.top()});
  // With the centre as control point, each side bends inwards, which makes the four points sharp.
  star.quadTo(centre, {square.right(), centre.y()});
  star.quadTo(centre, {centre.x(), square.bottom()});
  star.quadTo(centre, {square.left(), centre.y()});
  star.quadTo(centre, {centre.x(), square.top()});
  painter.fillPath(star,
                   Glow({0.5, 0.5}, 0.3, {{0, Qt::white}, {1, ColorOf(values["color"], kGold)}}));
}

}  // namespace meja
