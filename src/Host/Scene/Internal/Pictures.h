// Downloads pictures and remembers the latest ones.
#pragma once

#include <QCache>
#include <QUrl>
#include <string>

#include "Host/Runtime/Scope.h"

namespace meja {

class Pictures {
 public:
  // Calls back with a `data:` address, and only for a picture that arrived and can be decoded.
  void Fetch(Scope& scope, const std::string& address, std::function<void(const QUrl&)> arrived);

 private:
  static constexpr int kCacheBytes = 8 << 20;
  QCache<QString, QUrl> cache_{kCacheBytes};
};

}  // namespace meja
