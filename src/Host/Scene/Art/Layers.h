// Paints the layers of a picture into an image. Private to the host.
#pragma once

#include <QColor>
#include <QImage>
#include <QJsonArray>

namespace meja {

// The bytes come from anywhere, so only the plain bitmap formats are read, up to a sane size. Null
// for all else.
QImage DecodePhoto(QByteArray bytes);

// Beside the layers of an atlas there is {"photo": a data: URL, "radius": a share of the short
// side}, which covers its box, and paints nothing when it does not decode.
QImage PaintLayers(const QJsonArray& layers, QSize pixels, double pixelsPerUnit, QColor tint);

}  // namespace meja
