/*
 * Turns a web address into a `data:` URL that holds the whole picture, taken from the cache or
 * from a download that has proved to decode.
 */
#include "Host/Scene/Internal/Pictures.h"

#include "Host/Io/HttpTransport.h"
#include "Host/Io/WebAddress.h"
#include "Host/Runtime/Client.h"
#include "Host/Scene/Art/Layers.h"

namespace meja {

void Pictures::Fetch(Scope& scope, const std::string& address,
                     std::function<void(const QUrl&)> arrived) {
  if (!IsWebAddress(address)) return arrived({});
  const QString key = QString::fromStdString(address);
  if (const QUrl* known = cache_.object(key)) return arrived(*known);
  const auto decode = [this, key, arrived = std::move(arrived)](const WebResponse& response) {
    const QByteArray bytes = QByteArray::fromStdString(response.body);
    if (!response.error.empty() || DecodePhoto(bytes).isNull()) return arrived({});
    const QUrl picture("data:image/any;base64," + bytes.toBase64());
    // The cost is the downloaded size. QCache deletes at once an object that costs more than its
    // limit, so the callback gets the local copy.
    cache_.insert(key, new QUrl(picture), bytes.size());
    arrived(picture);
  };
  Module<HttpTransport>().Get(address, {scope, decode});
}

}  // namespace meja
