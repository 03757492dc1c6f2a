/*
 * Seals texts with AES-256-GCM and sends the AES key along under RSA-OAEP, so that the holder of
 * the private key can recover it. EnvelopeCipher wraps its key once, in the constructor, and
 * repeats the result as `sign` in each form; EnvelopeKeyPair::Unwrap turns `sign` back into a
 * TextCipher with the same key. Both ends must use the same vector, because it is authenticated
 * with each text. Unusable keys and sealed texts come back as nullopt, whereas a failure to draw
 * random bytes, make a key pair or seal a text aborts the process.
 */
#include "Host/Io/EnvelopeCipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <cstdlib>

#include "Host/Io/Encoding.h"
#include "Host/Runtime/Log.h"

namespace meja {
namespace {

// OpenSSL's default nonce length for GCM; Gcm sets no other on the context, so the two must agree.
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* Writable(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
int Size(std::string_view text) { return static_cast<int>(text.size()); }

// For steps that no input can fail. Going on without them would send secrets unprotected.
void Require(bool done) {
  if (done) return;
  LogError("The system's cryptography library does not work");
  std::abort();
}

// The base64 text of the DER that one of the library's writers makes of the key.
std::string Base64Der(const EVP_PKEY* key, int (*write)(const EVP_PKEY*, unsigned char**)) {
  // The first call only measures. The second writes and moves the cursor past the end, hence a
  // pointer apart from the string's own.
  std::string der(write(key, nullptr), '\0');
  unsigned char* cursor = Writable(der);
  write(key, &cursor);
  return ToBase64(der);
}

std::string SecretBytes(std::size_t count) {
  std::string bytes(count, '\0');
  Require(RAND_bytes(Writable(bytes), Size(bytes)) == 1);
  return bytes;
}

enum class Way { Open, Seal };

// AES-256-GCM. Sealing fills `tag`; opening checks it.
std::optional<std::string> Gcm(Way way, std::string_view key, std::string_view nonce,
                               std::string_view associated, std::string_view input,
                               std::string& tag) {
  const Owned<EVP_CIPHER_CTX> owned(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  EVP_CIPHER_CTX* const context = owned.get();
  const bool seals = way == Way::Seal;
  std::string output(input.size(), '\0');
  int written = 0;
  // The order matters: key and nonce, associated data (marked by the null output), input, then the
  // tag, which is set before the final step when opening and read after it when sealing. When
  // opening, the final step is what checks the tag, so the output must not be used unless it
  // succeeds.
  const bool done =
      context && key.size() == TextCipher::kKeySize &&
      EVP_CipherInit_ex(context, EVP_aes_256_gcm(), nullptr, Bytes(key), Bytes(nonce), seals) &&
      EVP_CipherUpdate(context, nullptr, &written, Bytes(associated), Size(associated)) &&
      EVP_CipherUpdate(context, Writable(output), &written, Bytes(input), Size(input)) &&
      (seals || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_TAG, Size(tag), tag.data()) > 0) &&
      EVP_CipherFinal_ex(context, Writable(output) + written, &written) > 0 &&
      (!seals || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_GET_TAG, Size(tag), tag.data()) > 0);
  if (!done) return std::nullopt;
  return output;
}

// RSA-OAEP with SHA-256.
std::optional<std::string> Oaep(Way way, EVP_PKEY* key, std::string_view input) {
  const Owned<EVP_PKEY_CTX> owned(EVP_PKEY_CTX_new(key, nullptr), EVP_PKEY_CTX_free);
  EVP_PKEY_CTX* const context = owned.get();
  const auto start = way == Way::Seal ? EVP_PKEY_encrypt_init : EVP_PKEY_decrypt_init;
  const auto run = way == Way::Seal ? EVP_PKEY_encrypt : EVP_PKEY_decrypt;
  // Sealing fills the size of the modulus, 256 bytes for a 2048-bit key. Opening yields less, such
  // as a 32-byte AES key, so the result is cut to the reported size below.
  std::string output(EVP_PKEY_get_size(key), '\0');
  std::size_t size = output.size();
  const bool done = context && start(context) > 0 &&
                    EVP_PKEY_CTX_set_rsa_padding(context, RSA_PKCS1_OAEP_PADDING) > 0 &&
                    EVP_PKEY_CTX_set_rsa_oaep_md(context, EVP_sha256()) > 0 &&
                    run(context, Writable(output), &size, Bytes(input), input.size()) > 0;
  if (!done) return std::nullopt;
  output.resize(size);
  return output;
}

std::optional<std::string> Wrap(std::string_view secret, std::string_view publicKey) {
  // Text that is not base64 becomes an empty DER, which the parser rejects, so both errors end in
  // nullopt.
  const std::string der = FromBase64(publicKey).value_or("");
  const unsigned char* cursor = Bytes(der);
  const Owned<EVP_PKEY> key(d2i_PUBKEY(nullptr, &cursor, Size(der)), EVP_PKEY_free);
  const auto wrapped = key ? Oaep(Way::Seal, key.get(), secret) : std::nullopt;
  if (!wrapped) return std::nullopt;
  return ToBase64(*wrapped);
}

}  // namespace

TextCipher::TextCipher(std::string key, std::string vector)
    : key_(std::move(key)), vector_(std::move(vector)) {}

// Draws a new nonce for each text, since a nonce must not repeat under one GCM key. The key must
// have kKeySize bytes; with another length Gcm fails and the process aborts. The result is base64
// of nonce, enciphered text and tag: 5 bytes of text give 12 + 5 + 16 = 33 bytes, or 44
// characters.
std::string TextCipher::Seal(std::string_view text) const {
  const std::string nonce = SecretBytes(kNonceSize);
  std::string tag(kTagSize, '\0');
  const auto enciphered = Gcm(Way::Seal, key_, nonce, vector_, text, tag);
  Require(enciphered.has_value());
  return ToBase64(nonce + *enciphered + tag);
}

std::optional<std::string> TextCipher::Open(std::string_view sealed) const {
  const std::string bytes = FromBase64(sealed).value_or("");
  // Even an empty text takes 28 bytes when sealed. The check also keeps the unsigned subtraction
  // below from wrapping.
  if (bytes.size() < kNonceSize + kTagSize) return std::nullopt;
  const std::size_t textSize = bytes.size() - kNonceSize - kTagSize;
  std::string tag = bytes.substr(kNonceSize + textSize);
  return Gcm(Way::Open, key_, bytes.substr(0, kNonceSize), vector_,
             bytes.substr(kNonceSize, textSize), tag);
}

// `texts_` must stay declared before `sign_`, which wraps the key that `texts_` has just drawn.
EnvelopeCipher::EnvelopeCipher(std::string_view publicKey, std::string vector)
    : texts_(SecretBytes(TextCipher::kKeySize), std::move(vector)),
      sign_(Wrap(texts_.key(), publicKey)) {}

std::optional<SealedForm> EnvelopeCipher::Encrypt(std::string_view text) const {
  if (!sign_) return std::nullopt;
  return SealedForm{texts_.Seal(text), *sign_};
}

EnvelopeKeyPair::EnvelopeKeyPair(int bits)
    : key_(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", static_cast<std::size_t>(bits)),
           EVP_PKEY_free) {
  Require(key_ != nullptr);
}

std::optional<EnvelopeKeyPair> EnvelopeKeyPair::FromPrivateKey(std::string_view privateKey) {
  const std::string der = FromBase64(privateKey).value_or("");
  const unsigned char* cursor = Bytes(der);
  EVP_PKEY* const key = d2i_AutoPrivateKey(nullptr, &cursor, Size(der));
  if (!key) return std::nullopt;
  // The parser accepts other kinds of key too. Such a key is freed by hand, as nothing owns it
  // yet.
  if (EVP_PKEY_get_base_id(key) != EVP_PKEY_RSA) {
    EVP_PKEY_free(key);
    return std::nullopt;
  }
  return EnvelopeKeyPair(std::shared_ptr<void>(key, EVP_PKEY_free));
}

std::string EnvelopeKeyPair::PrivateKey() const {
  return Base64Der(static_cast<EVP_PKEY*>(key_.get()), i2d_PrivateKey);
}

std::string EnvelopeKeyPair::PublicKey() const {
  return Base64Der(static_cast<EVP_PKEY*>(key_.get()), i2d_PUBKEY);
}

std::optional<TextCipher> EnvelopeKeyPair::Unwrap(std::string_view sign, std::string vector) const {
  auto key = Oaep(Way::Open, static_cast<EVP_PKEY*>(key_.get()), FromBase64(sign).value_or(""));
  // A key of another length is refused here, because TextCipher::Seal would abort on it.
  if (!key || key->size() != TextCipher::kKeySize) return std::nullopt;
  return TextCipher(std::move(*key), std::move(vector));
}

}  // namespace meja
