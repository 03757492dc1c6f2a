// The painted pictures. It keeps every one that a widget still holds, and a few of the others,
// those last asked for. Private to the host.
#pragma once

#include <QHash>
#include <QImage>
#include <functional>

namespace meja {

// A picture this large is scenery: a hidden one gives its image back, and a settled table keeps
// none that nothing shows. Smaller ones, such as the cards and chips that pools hide and show,
// are kept.
constexpr qsizetype kSceneryBytes = 64 << 10;

class PictureCache {
 public:
  PictureCache();

  QImage Get(const QByteArray& key, const std::function<QImage()>& paint);
  // The bytes of the pictures that something still shows or holds.
  qsizetype HeldBytes() const;
  // The bytes of all the pictures kept, held or not.
  qsizetype KeptBytes() const;
  // Forgets the scenery that nothing shows, such as that of a screen left for a while.
  void DropUnusedScenery();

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
