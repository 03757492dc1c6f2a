/*
 * Wraps Qt and OpenSSL for Base64, MD5 and the cutting of text; the Qt calls take the caller's
 * bytes through Borrow, without copying them first.
 */
#include "Host/Io/Encoding.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <QByteArray>
#include <QString>
#include <QTextBoundaryFinder>

namespace meja {
namespace {

// The array does not own its bytes, so it must not outlive the view's storage.
QByteArray Borrow(std::string_view bytes) {
  return QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace

std::size_t LetterBoundaryBefore(std::string_view text, std::size_t limit) {
  if (limit >= text.size()) return text.size();
  const QString letters = QString::fromUtf8(Borrow(text));
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, letters);
  std::size_t last = 0;
  for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) {
    // Qt counts UTF-16 units, so the prefix is encoded again to get its length in bytes. For "éa",
    // with é as one code point, the boundaries lie at 2 and 3 bytes: limit 2 gives 2, and limit 1
    // gives 0.
    const auto bytes = static_cast<std::size_t>(letters.first(at).toUtf8().size());
    if (bytes > limit) break;
    last = bytes;
  }
  return last;
}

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
