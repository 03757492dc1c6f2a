// The QML type `Picture` (import Meja.Art): an item that shows a list of layers, as Atlas.h
// describes them. It paints only once it is to be seen, at the window's resolution, and pictures
// that look alike share one image, so hundreds cost no more than plain images do. Private to the
// host.
#pragma once

#include <QColor>
#include <QImage>
#include <QQuickItem>

namespace meja {

class Picture : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(QVariantList layers MEMBER layers_ NOTIFY layersChanged)
  // Multiplies every colour; white changes nothing.
  Q_PROPERTY(QColor tint MEMBER tint_ NOTIFY tintChanged)
  // The share of the window's resolution at which it is painted, at most 1. A picture without
  // edges, such as a soft glow, painted coarser and stretched looks the same and keeps fewer
  // pixels.
  Q_PROPERTY(double detail MEMBER detail_ NOTIFY detailChanged)

 public:
  explicit Picture(QQuickItem* parent = nullptr);

  // Whether a "drawing" layer of this name is painted here, rather than being a QML file.
  Q_INVOKABLE bool paints(const QString& drawing) const;

 Q_SIGNALS:
  void layersChanged();
  void tintChanged();
  void detailChanged();

 protected:
  void geometryChange(const QRectF& now, const QRectF& before) override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;
  void updatePolish() override;
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

 private:
  void Invalidate();
  void ReleaseLargeImage();

  QVariantList layers_;
  QColor tint_ = Qt::white;
  double detail_ = 1;
  QImage image_;
  bool isStale_ = false;
  bool isTextureStale_ = false;
};

// Makes `Picture` known to QML, and sets the application's font and its fallbacks.
void InstallArt();

}  // namespace meja
