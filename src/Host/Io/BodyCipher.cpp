/*
 * Encodes a body by taking a check byte over the plain bytes and then replacing each byte through
 * a table; decoding replaces first and then compares the check.
 */
#include "Host/Io/BodyCipher.h"

#include <algorithm>
#include <numeric>

namespace meja {
namespace {

uint8_t CheckByte(std::string_view plain) {
  uint8_t check = 0;
  // The subtraction wraps modulo 256, so the plain bytes and the check add up to 0: bytes 1, 2 and
  // 3 give 250.
  for (const char byte : plain) check -= static_cast<uint8_t>(byte);
  return check;
}

std::string Substitute(std::string_view bytes, const uint8_t* map) {
  std::string result(bytes);
  for (char& byte : result) byte = static_cast<char>(map[static_cast<uint8_t>(byte)]);
  return result;
}

}  // namespace

BodyCipher::BodyCipher(std::string_view sendMap, std::string_view receiveMap)
    : BodyCipher(ReadMap(sendMap), ReadMap(receiveMap)) {}

BodyCipher::Encoded BodyCipher::Encode(std::string_view body) const {
  return {CheckByte(body), Substitute(body, send_.data())};
}

std::optional<std::string> BodyCipher::Decode(std::string_view bytes, uint8_t check) const {
  std::string body = Substitute(bytes, receive_.data());
  if (CheckByte(body) != check) return std::nullopt;
  return body;
}

// This end's receive map undoes what the peer sends, so the peer has to send through its inverse.
BodyCipher BodyCipher::Peer() const { return {Inverse(receive_), Inverse(send_)}; }

BodyCipher::Map BodyCipher::ReadMap(std::string_view bytes) {
  Map map;
  std::iota(map.begin(), map.end(), 0);
  // A map of any other size is ignored and the identity stays.
  if (bytes.size() == map.size()) std::ranges::copy(bytes, map.begin());
  return map;
}

BodyCipher::Map BodyCipher::Inverse(const Map& map) {
  Map inverse{};
  // Expects a permutation: of a repeated value the later index wins, and a value that does not
  // occur keeps 0.
  for (std::size_t i = 0; i < map.size(); ++i) inverse[map[i]] = static_cast<uint8_t>(i);
  return inverse;
}

}  // namespace meja
