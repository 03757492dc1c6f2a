// Downloads pictures and remembers the latest ones.
#pragma once

#include <QCache>
#include <QUrl>
#include <string>

#include "Host/Runtime/Scope.h"

namespace meja {

class Pictures {
 public:
  // Calls back with a `data:` address; an empty one when no picture arrived that can be decoded.
  void Fetch(Scope& scope, const std::string& address, std::function<void(const QUrl&)> arrived);
  // The next fetch of the address downloads it anew.
  void Forget(const std::string& address) { cache_.remove(QString::fromStdString(address)); }

 private:
  static constexpr int kCacheBytes = 8 << 20;
  QCache<QString, QUrl> cache_{kCacheBytes};
};

}  // namespace meja
