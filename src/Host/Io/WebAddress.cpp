#include "Host/Io/WebAddress.h"

#include <QUrl>

namespace meja {

bool IsWebAddress(std::string_view url) {
  const QUrl parsed(QString::fromUtf8(url.data(), url.size()));
  return parsed.isValid() && !parsed.host().isEmpty() &&
         (parsed.scheme() == "http" || parsed.scheme() == "https");
}

}  // namespace meja
