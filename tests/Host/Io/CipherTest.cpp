// The expected bytes here come from Node's crypto, md5sum and the openssl command.
#include <gtest/gtest.h>

#include <cstdio>
#include <numeric>

#include "Host/Io/Encoding.h"
#include "Host/Io/EnvelopeCipher.h"

namespace meja {
namespace {

// Both ends need the same vector: what is sealed under this one must not open under another.
constexpr char kVector[] = "0123456789abcdef";

std::string OutputOf(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  // The int keeps EOF apart from the byte 0xFF, which a raw key may contain.
  for (int byte; (byte = std::fgetc(pipe)) != EOF;) output += static_cast<char>(byte);
  EXPECT_EQ(pclose(pipe), 0) << command;
  return output;
}

TEST(Cipher, OpensAKnownMessageAndNothingThatWasAltered) {
  std::string key(TextCipher::kKeySize, '\0');
  std::iota(key.begin(), key.end(), 0);
  const TextCipher cipher(key, kVector);
  const std::string sealed =
      "oKGio6SlpqeoqaqrnTofQiGuIIVSSaW3Zg6h/ErXe3392ScVvjQXs0+bCHy5OnRVGy50+vmSbHOcjqEX";

  EXPECT_EQ(cipher.Open(sealed + "\n"), R"({"code":0,"data":{"money":1500}})");
  EXPECT_FALSE(TextCipher(key, "another vector").Open(sealed));
  EXPECT_FALSE(cipher.Open("<html>502</html>"));
  // Each character in turn becomes 'A', or 'B' where it is 'A' already, so the altered text always
  // differs. The prefixes run from no characters to all but the last.
  for (std::size_t i = 0; i < sealed.size(); ++i) {
    std::string altered = sealed;
    altered[i] = altered[i] == 'A' ? 'B' : 'A';
    EXPECT_FALSE(cipher.Open(altered)) << i;
    EXPECT_FALSE(cipher.Open(sealed.substr(0, i))) << i;
  }
}

TEST(Cipher, TheOpensslCommandUnwrapsTheKeyOfARequest) {
  const std::string pair = OutputOf("openssl genrsa 1024 2>/dev/null");
  // The key has several lines, so it travels in KEY, which the inner bash expands; bash is named
  // because popen's shell need not know <<< and <( ).
  const std::string withPair = "KEY='" + pair + "' bash -c ";
  const std::string publicKey =
      OutputOf(withPair + R"('openssl pkey -pubout -outform DER <<< "$KEY" | base64 -w0')");
  const auto form = EnvelopeCipher(publicKey, kVector).Encrypt("hello");
  ASSERT_TRUE(form);

  // The form's sign holds the text key under RSA-OAEP with SHA-256; the command prints it as raw
  // bytes, which go into TextCipher as they are.
  const std::string key = OutputOf(
      withPair + "'base64 -d <<< " + form->sign + R"( | openssl pkeyutl -decrypt )" +
      R"(-inkey <(echo "$KEY") -pkeyopt rsa_padding_mode:oaep -pkeyopt rsa_oaep_md:sha256')");
  EXPECT_EQ(TextCipher(key, kVector).Open(form->data), "hello");
}

TEST(Cipher, ClientAndServerUnderstandEachOtherWithAFreshNonceEachTime) {
  const EnvelopeKeyPair server(1024);
  const EnvelopeCipher client(server.PublicKey(), kVector);
  const SealedForm form = client.Encrypt("ask").value();
  EXPECT_NE(client.Encrypt("ask")->data, form.data);

  // The second Encrypt above must not have replaced the client's key: an answer sealed with the
  // key of the first form still opens.
  const TextCipher texts = server.Unwrap(form.sign, kVector).value();
  EXPECT_EQ(texts.Open(form.data), "ask");
  EXPECT_EQ(client.Decrypt(texts.Seal("answer")), "answer");
  EXPECT_FALSE(server.Unwrap(form.data, kVector));
  // An empty public key passes the constructor and shows only when Encrypt returns no form.
  EXPECT_FALSE(EnvelopeCipher("", kVector).Encrypt("ask"));
}

// A server that starts again with its kept key opens what a client of the first start seals.
TEST(Cipher, AKeptKeyPairServesTheClientsOfTheFirst) {
  const EnvelopeKeyPair first(1024);
  const EnvelopeCipher client(first.PublicKey(), kVector);
  const auto again = EnvelopeKeyPair::FromPrivateKey(first.PrivateKey());
  ASSERT_TRUE(again);
  EXPECT_EQ(again->PublicKey(), first.PublicKey());
  const SealedForm form = client.Encrypt("ask").value();
  EXPECT_EQ(again->Unwrap(form.sign, kVector)->Open(form.data), "ask");
  // A public key is good base64, so this refusal has to come from what the bytes hold, unlike the
  // next one.
  EXPECT_FALSE(EnvelopeKeyPair::FromPrivateKey(first.PublicKey()));
  EXPECT_FALSE(EnvelopeKeyPair::FromPrivateKey("not base64!"));
}

TEST(Cipher, DigestsPasswordsAsLowerCaseMd5) {
  EXPECT_EQ(Md5("123456"), "e10adc3949ba59abbe56e057f20f883e");
  EXPECT_EQ(Md5(""), "d41d8cd98f00b204e9800998ecf8427e");
}

}  // namespace
}  // namespace meja
