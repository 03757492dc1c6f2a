#include "Host/Scene/Art/PictureCache.h"

#include <malloc.h>

#include <algorithm>
#include <vector>

namespace meja {
namespace {

// Enough for the cards and chips that come and go, but not for the scenery of a closed screen.
constexpr qsizetype kUnusedBytes = 2 << 20;
constexpr int kLargeBytes = 512 << 10;

}  // namespace

// Left to itself, the allocator comes to put large images on the heap, where each leaves a hole.
PictureCache::PictureCache() { mallopt(M_MMAP_THRESHOLD, kLargeBytes); }

QImage PictureCache::Get(const QByteArray& key, const std::function<QImage()>& paint) {
  if (!entries_.contains(key)) {
    DropUnused();
    entries_.insert(key, {paint()});
  }
  Entry& entry = entries_[key];
  entry.lastUse = ++uses_;
  return entry.image;
}

qsizetype PictureCache::HeldBytes() const {
  qsizetype bytes = 0;
  for (const Entry& entry : entries_) {
    if (!entry.image.isDetached()) bytes += entry.image.sizeInBytes();
  }
  return bytes;
}

qsizetype PictureCache::KeptBytes() const {
  qsizetype bytes = 0;
  for (const Entry& entry : entries_) bytes += entry.image.sizeInBytes();
  return bytes;
}

void PictureCache::DropUnusedScenery() {
  entries_.removeIf([](const auto& entry) {
    return entry.value().image.isDetached() && entry.value().image.sizeInBytes() >= kSceneryBytes;
  });
}

void PictureCache::DropUnused() {
  std::vector<std::pair<quint64, QByteArray>> unused;
  for (const auto& [key, entry] : entries_.asKeyValueRange()) {
    if (entry.image.isDetached()) unused.emplace_back(entry.lastUse, key);
  }
  std::ranges::sort(unused, std::greater());
  qsizetype room = kUnusedBytes;
  for (const auto& [lastUse, key] : unused) {
    const qsizetype bytes = entries_[key].image.sizeInBytes() + key.size();
    if (bytes <= room) {
      room -= bytes;
    } else {
      entries_.remove(key);
    }
  }
}

}  // namespace meja
