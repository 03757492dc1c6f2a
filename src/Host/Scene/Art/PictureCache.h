// The painted pictures. It keeps every one that a widget still holds, and a few of the others,
// those last asked for. Private to the host.
#pragma once

#include <QHash>
#include <QImage>
#include <functional>

namespace meja {

class PictureCache {
 public:
  PictureCache();

  QImage Get(const QByteArray& key, const std::function<QImage()>& paint);
  // The bytes of the pictures that something still shows or holds.
  qsizetype HeldBytes() const;

 private:
  struct Entry {
    QImage image;
    quint64 lastUse = 0;
  };

  void DropUnused();

  QHash<QByteArray, Entry> entries_;
  quint64 uses_ = 0;
};

}  // namespace meja
