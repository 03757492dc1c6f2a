// The drawings that are painted from their values, and the strokes that they share. Each has a file
// in View/Kit that names its values. Private to the host.
#pragma once

#include <QJsonObject>
#include <QPainter>
#include <QPainterPath>

namespace meja {

inline constexpr char kTextFamily[] = "Noto Sans";
inline constexpr char kEmojiFamily[] = "Noto Color Emoji";
inline constexpr char kIconFamily[] = "Material Icons";

// A drawing may leave the painter in any state.
using Drawing = void (*)(QPainter& painter, const QRectF& box, const QJsonObject& values);
// Null for an unknown name.
Drawing FindDrawing(const QString& name);

void DrawCoin(QPainter& painter, const QRectF& box, const QJsonObject& values);
void DrawChip(QPainter& painter, const QRectF& box, const QJsonObject& values);
void DrawPips(QPainter& painter, const QRectF& box, const QJsonObject& values);
void DrawTile(QPainter& painter, const QRectF& box, const QJsonObject& values);
void DrawSuit(QPainter& painter, const QRectF& box, const QJsonObject& values);
void DrawCard(QPainter& painter, const QRectF& box, const QJsonObject& values);

void DrawBackdrop(QPainter& painter, const QRectF& box, const QJsonObject& values);
void DrawFelt(QPainter& painter, const QRectF& box, const QJsonObject& values);
void DrawRing(QPainter& painter, const QRectF& box, const QJsonObject& values);
void DrawRays(QPainter& painter, const QRectF& box, const QJsonObject& values);
void DrawSparkle(QPainter& painter, const QRectF& box, const QJsonObject& values);

QColor ColorOf(const QJsonValue& value, QColor fallback);
double ShortSide(const QRectF& box);
QRectF Around(QPointF centre, QSizeF size);
QRectF Inset(const QRectF& box, double margin);
// The largest box of a shape's proportions, centred in `box`.
QRectF Fit(const QRectF& box, QSizeF shape = {1, 1});
// From here on the painter's (0, 0) to `units` is `box`.
void MapTo(QPainter& painter, const QRectF& box, QSizeF units);
QLinearGradient Downward(const QRectF& box, QColor top, QColor bottom);
// One bold line, centred and as large as fits.
void DrawCaption(QPainter& painter, const QRectF& box, const QString& text, QColor color,
                 QColor outline = Qt::transparent);

}  // namespace meja
