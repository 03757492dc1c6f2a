#include "Host/Scene/Art/Picture.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QStandardPaths>
#include <cmath>

#include "Host/Runtime/Client.h"
#include "Host/Scene/Art/Drawings.h"
#include "Host/Scene/Art/Layers.h"
#include "Host/Scene/Art/PictureCache.h"
#include "Host/Scene/Geometry.h"

namespace meja {
namespace {

constexpr QSize kLargestImage(4096, 4096);

// In quarter steps, so that dragging the window's edge repaints rarely.
double PixelsPerUnit(const QQuickWindow& window) {
  const double fit = std::min(window.width() / kStageSize.x, window.height() / kStageSize.y);
  return std::max(1.0, std::ceil(fit * window.effectiveDevicePixelRatio() * 4) / 4);
}

QImage CachedImage(const QJsonArray& layers, QSize size, double pixelsPerUnit, QColor tint) {
  const QJsonArray identity{layers, size.width(), size.height(), pixelsPerUnit, tint.name()};
  const QByteArray key = QJsonDocument(identity).toJson(QJsonDocument::Compact);
  return Module<PictureCache>().Get(key,
                                    [&] { return PaintLayers(layers, size, pixelsPerUnit, tint); });
}

// The icon font is also installed packed for the web. Qt would take that, and unpack it at each
// use.
void PreferPlainIconFont() {
  const QString file = QStandardPaths::locate(
      QStandardPaths::GenericDataLocation,
      "fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf");
  // Asking makes Qt list the system's fonts first, so that this file takes the other's place.
  if (!file.isEmpty() && QFontDatabase::hasFamily(kIconFamily))
    QFontDatabase::addApplicationFont(file);
}

}  // namespace

Picture::Picture(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents);
  connect(this, &Picture::layersChanged, this, &Picture::Invalidate);
  connect(this, &Picture::tintChanged, this, &Picture::Invalidate);
  connect(this, &Picture::detailChanged, this, &Picture::Invalidate);
}

bool Picture::paints(const QString& drawing) const { return FindDrawing(drawing) != nullptr; }

void Picture::Invalidate() {
  isStale_ = true;
  if (isVisible()) polish();
}

void Picture::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  if (now.size() != before.size()) Invalidate();
}

void Picture::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change == ItemSceneChange && data.window) {
    connect(data.window, &QWindow::widthChanged, this, &Picture::Invalidate, Qt::UniqueConnection);
    connect(data.window, &QWindow::heightChanged, this, &Picture::Invalidate, Qt::UniqueConnection);
  }
  if (change == ItemDevicePixelRatioHasChanged || (change == ItemVisibleHasChanged && isStale_)) {
    Invalidate();
  }
  if (change == ItemVisibleHasChanged && !data.boolValue) ReleaseLargeImage();
}

// A screen that lies under another keeps none of its scenery. The cache still has it for a while,
// so that a screen shown again soon costs no painting.
void Picture::ReleaseLargeImage() {
  if (image_.sizeInBytes() < kSceneryBytes) return;
  image_ = {};
  isStale_ = true;
  isTextureStale_ = true;
  update();
}

void Picture::updatePolish() {
  if (!isStale_ || !isVisible() || !window()) return;
  isStale_ = false;
  const double scale = PixelsPerUnit(*window()) * std::clamp(detail_, 0.0, 1.0);
  const QSize pixels = (size() * scale).boundedTo(kLargestImage).toSize();
  const QImage image =
      layers_.isEmpty() || pixels.isEmpty()
          ? QImage()
          : CachedImage(QJsonArray::fromVariantList(layers_), pixels, scale, tint_);
  isTextureStale_ = isTextureStale_ || image.cacheKey() != image_.cacheKey();
  image_ = image;
  update();
}

QSGNode* Picture::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  auto* node = static_cast<QSGImageNode*>(old);
  if (std::exchange(isTextureStale_, false)) delete std::exchange(node, nullptr);
  if (image_.isNull()) return node;
  if (!node) {
    node = window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(image_, QQuickWindow::TextureCanUseAtlas));
    node->setOwnsTexture(true);
    node->setSourceRect(image_.rect());
    // A coarse picture changes too little from one of its pixels to the next for smoothing to show,
    // and a smoothed stretch costs the software renderer a quarter more at a busy frame.
    node->setFiltering(detail_ < 1 ? QSGTexture::Nearest : QSGTexture::Linear);
  }
  node->setRect(boundingRect());
  return node;
}

void InstallArt() {
  if (!QFont::substitutes(kTextFamily).isEmpty()) return;
  QFont::insertSubstitutions(kTextFamily, {"Noto Sans Thai", kEmojiFamily, "WenQuanYi Micro Hei"});
  QGuiApplication::setFont(QFont(kTextFamily));
  PreferPlainIconFont();
  qmlRegisterType<Picture>("Meja.Art", 1, 0, "Picture");
}

}  // namespace meja
