// The cipher of the HTTP envelope (docs/wire.md): the client's side, and the server's.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace meja {

// The two form fields of a request.
struct SealedForm {
  std::string data;
  std::string sign;
};

// Seals and opens texts under one AES key.
class TextCipher {
 public:
  static constexpr std::size_t kKeySize = 32;

  TextCipher(std::string key, std::string vector);

  const std::string& key() const { return key_; }
  std::string Seal(std::string_view text) const;
  // None when the text was cut, altered or sealed under another key or vector.
  std::optional<std::string> Open(std::string_view sealed) const;

 private:
  std::string key_;
  std::string vector_;
};

// The client's side. It draws its AES key when it is made.
class EnvelopeCipher {
 public:
  // `publicKey` is the base64 text of the server's RSA key as DER SubjectPublicKeyInfo.
  EnvelopeCipher(std::string_view publicKey, std::string vector);

  // None when the public key is unusable.
  std::optional<SealedForm> Encrypt(std::string_view text) const;
  std::optional<std::string> Decrypt(std::string_view body) const { return texts_.Open(body); }

 private:
  TextCipher texts_;
  std::optional<std::string> sign_;
};

// The server's side: an RSA key pair that is drawn when it is made. Copies share the pair.
class EnvelopeKeyPair {
 public:
  explicit EnvelopeKeyPair(int bits);
  // The pair of an earlier PrivateKey; none when the text holds no RSA key.
  static std::optional<EnvelopeKeyPair> FromPrivateKey(std::string_view privateKey);

  std::string PublicKey() const;
  // The base64 text of the pair as DER, for a server that starts again with the same keys.
  std::string PrivateKey() const;
  // The cipher that opens the request which came with `sign`, and seals its answer.
  std::optional<TextCipher> Unwrap(std::string_view sign, std::string vector) const;

 private:
  explicit EnvelopeKeyPair(std::shared_ptr<void> key) : key_(std::move(key)) {}

  std::shared_ptr<void> key_;
};

}  // namespace meja
