#include "Host/Io/Encoding.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <QByteArray>

namespace meja {
namespace {

QByteArray Borrow(std::string_view bytes) {
  return QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace

std::string ToBase64(std::string_view bytes) { return Borrow(bytes).toBase64().toStdString(); }

std::optional<std::string> FromBase64(std::string_view text) {
  const auto result = QByteArray::fromBase64Encoding(Borrow(text).trimmed(),
                                                     QByteArray::AbortOnBase64DecodingErrors);
  if (!result) return std::nullopt;
  return result.decoded.toStdString();
}

std::string Md5(std::string_view text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned size = 0;
  EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr);
  return fmt::format("{:02x}", fmt::join(digest, digest + size, ""));
}

}  // namespace meja
