#include "Host/Scene/Art/Layers.h"

#include <QBuffer>
#include <QGlyphRun>
#include <QImageReader>
#include <QRawFont>
#include <QSvgRenderer>
#include <QTextLayout>
#include <cmath>
#include <span>

#include "Host/Runtime/Client.h"
#include "Host/Runtime/Log.h"
#include "Host/Scene/Art/Drawings.h"
#include "Host/Scene/Art/PictureCache.h"
#include "Host/Scene/Assets.h"

namespace meja {
namespace {

constexpr QColor kTextColor(0xf4, 0xf1, 0xea);

// Draws through a copy of the right size, since the painter's own scaling is coarse when it
// shrinks.
void DrawScaled(QPainter& painter, const QRectF& box, const QImage& image) {
  const double scale = std::sqrt(std::abs(painter.transform().determinant()));
  painter.drawImage(box, image.scaled((box.size() * scale).toSize(), Qt::IgnoreAspectRatio,
                                      Qt::SmoothTransformation));
}

// The font's glyphs are PNG images, which it unpacks at every measure and every drawing, so each
// emoji is painted once. Its bitmaps are copied straight from the font: drawn as text, each would
// also stay in the painter's glyph cache for good, a picture of its own that no screen shows again.
QImage PaintEmojiGlyph(const QString& emoji) {
  // The font holds bitmaps of this one size.
  constexpr int kBitmapFontSize = 109;
  constexpr int kBitmapSide = 136;
  QFont font(kEmojiFamily);
  font.setPixelSize(kBitmapFontSize);
  QTextLayout layout(emoji, font);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  const int width = std::max(kBitmapSide, static_cast<int>(std::ceil(line.naturalTextWidth())));
  QImage glyph(width, kBitmapSide, QImage::Format_ARGB32_Premultiplied);
  glyph.fill(Qt::transparent);
  QPainter painter(&glyph);
  painter.setPen(kTextColor);
  // Centred as a line of text would be.
  const QPointF origin((width - line.naturalTextWidth()) / 2, (kBitmapSide - line.height()) / 2);
  for (const QGlyphRun& run : line.glyphRuns()) {
    const QRawFont raw = run.rawFont();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> places = run.positions();
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
      const QImage bitmap = raw.alphaMapForGlyph(glyphs[i], QRawFont::PixelAntialiasing);
      // A run's glyphs come from one font: a character that the emoji font lacks comes from an
      // outline font, drawn as text.
      if (bitmap.format() != QImage::Format_ARGB32_Premultiplied) {
        painter.drawGlyphRun(origin, run);
        break;
      }
      painter.drawImage(origin + places[i] + raw.boundingRect(glyphs[i]).topLeft(), bitmap);
    }
  }
  return glyph;
}

// Its picture is kept with the pictures that nothing shows, as long as there is room for them.
void PaintEmoji(QPainter& painter, const QRectF& box, const QString& emoji) {
  const QImage glyph =
      Module<PictureCache>().Get("emoji " + emoji.toUtf8(), [&] { return PaintEmojiGlyph(emoji); });
  DrawScaled(painter, Fit(box, glyph.size()), glyph);
}

void PaintIcon(QPainter& painter, const QRectF& box, const QJsonObject& layer) {
  constexpr int kEm = 96;
  const QString name = layer["icon"].toString();
  if (name.isEmpty()) return;
  QFont font(kIconFamily);
  font.setPixelSize(kEm);
  // A known name is a ligature, one em wide.
  if (QFontMetrics(font).horizontalAdvance(name) > kEm * 3 / 2) {
    return LogFault("the icon font has no " + name.toStdString());
  }
  QPainterPath glyph;
  glyph.addText(0, kEm, font, name);
  MapTo(painter, Fit(box), {kEm, kEm});
  painter.fillPath(glyph, ColorOf(layer["color"], kTextColor));
}

void PaintSvg(QPainter& painter, const QRectF& box, QString name) {
  if (!name.endsWith(".svg")) name += ".svg";
  QSvgRenderer svg(QByteArray::fromStdString(ReadAsset("svg/" + name.toStdString())));
  if (!svg.isValid()) return LogFault("no picture " + name.toStdString());
  svg.render(&painter, Fit(box, svg.defaultSize()));
}

void PaintPlate(QPainter& painter, const QRectF& box, const QJsonObject& layer) {
  constexpr double kBorderWidth = 2;
  const QColor top = ColorOf(layer["plate"], Qt::transparent);
  const double inset = layer.contains("border") ? kBorderWidth / 2 : 0;
  const QRectF plate = Inset(box, inset);
  const double radius = std::min(layer["radius"].toDouble(0.2), 0.5) * ShortSide(plate);
  painter.setBrush(Downward(box, top, ColorOf(layer["to"], top)));
  if (inset > 0) painter.setPen(QPen(ColorOf(layer["border"], top), kBorderWidth));
  painter.drawRoundedRect(plate, radius, radius);
}

void PaintPhoto(QPainter& painter, const QRectF& box, const QJsonObject& layer) {
  const QString base64 = layer["photo"].toString().section(',', 1);
  const QImage photo = DecodePhoto(QByteArray::fromBase64(base64.toLatin1()));
  const QSize pixels = painter.transform().mapRect(box).size().toSize();
  if (photo.isNull() || pixels.isEmpty()) return;
  QBrush brush(photo.copy(Fit(photo.rect(), box.size()).toAlignedRect())
                   .scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  brush.setTransform(QTransform::fromTranslate(box.x(), box.y())
                         .scale(box.width() / pixels.width(), box.height() / pixels.height()));
  const double radius = layer["radius"].toDouble() * ShortSide(box);
  painter.setBrush(brush);
  painter.drawRoundedRect(box, radius, radius);
}

void PaintLayer(QPainter& painter, QSizeF size, const QJsonObject& layer) {
  painter.translate(size.width() * (0.5 + layer["dx"].toDouble()),
                    size.height() * (0.5 + layer["dy"].toDouble()));
  painter.rotate(layer["rotation"].toDouble());
  painter.setOpacity(layer["opacity"].toDouble(1));
  size *= layer["scale"].toDouble(1);
  const QRectF box = Around(
      {}, {size.width() * layer["width"].toDouble(1), size.height() * layer["height"].toDouble(1)});
  if (box.isEmpty()) return;

  if (const Drawing drawing = FindDrawing(layer["drawing"].toString())) {
    drawing(painter, box, layer);
  } else if (layer.contains("emoji")) {
    PaintEmoji(painter, box, layer["emoji"].toString());
  } else if (layer.contains("icon")) {
    PaintIcon(painter, box, layer);
  } else if (layer.contains("svg")) {
    PaintSvg(painter, box, layer["svg"].toString());
  } else if (layer.contains("plate")) {
    PaintPlate(painter, box, layer);
  } else if (layer.contains("photo")) {
    PaintPhoto(painter, box, layer);
  } else if (layer.contains("text")) {
    DrawCaption(painter, box, layer["text"].toVariant().toString(),
                ColorOf(layer["color"], kTextColor), ColorOf(layer["outline"], Qt::transparent));
  } else {
    LogFault("a layer of no known kind: " + layer.keys().join(", ").toStdString());
  }
}

void Multiply(QImage& image, QColor tint) {
  for (int y = 0; y < image.height(); ++y) {
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.scanLine(y)), image.width())) {
      pixel = qRgba(qRed(pixel) * tint.red() / 255, qGreen(pixel) * tint.green() / 255,
                    qBlue(pixel) * tint.blue() / 255, qAlpha(pixel));
    }
  }
}

}  // namespace

QImage DecodePhoto(QByteArray bytes) {
  constexpr int kLargestSide = 8192;
  QBuffer buffer(&bytes);
  QImageReader reader(&buffer);
  reader.setAutoTransform(true);
  if (!QByteArrayList{"png", "jpeg", "gif", "bmp"}.contains(reader.format())) return {};
  const QSize size = reader.size();
  return std::max(size.width(), size.height()) > kLargestSide ? QImage() : reader.read();
}

QImage PaintLayers(const QJsonArray& layers, QSize pixels, double pixelsPerUnit, QColor tint) {
  // Without an alpha channel, the renderer copies the image and skips what lies beneath it.
  const bool isOpaque = layers.first()["opaque"].toBool();
  QImage image(pixels, isOpaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  for (const QJsonValue& layer : layers) {
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    painter.scale(pixelsPerUnit, pixelsPerUnit);
    PaintLayer(painter, QSizeF(pixels) / pixelsPerUnit, layer.toObject());
  }
  if (tint.rgb() != QColor(Qt::white).rgb()) Multiply(image, tint);
  return image;
}

}  // namespace meja
