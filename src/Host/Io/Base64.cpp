/*
 * Encodes and decodes through QByteArray, which copies its input, so the caller's bytes need not
 * outlive a call.
 */
#include "Host/Io/Base64.h"

#include <QByteArray>

namespace meja {

std::string EncodeBase64(std::string_view bytes) {
  return QByteArray(bytes.data(), bytes.size()).toBase64().toStdString();
}

std::optional<std::string> DecodeBase64(std::string_view text) {
  // Without the abort option Qt would skip invalid characters and still report success.
  const auto result = QByteArray::fromBase64Encoding(QByteArray(text.data(), text.size()),
                                                     QByteArray::AbortOnBase64DecodingErrors);
  if (!result) return std::nullopt;
  return result.decoded.toStdString();
}

}  // namespace meja
