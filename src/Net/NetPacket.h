// The socket's frame (docs/wire.md): a header of nine bytes and an enciphered body.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace meja {

class BodyCipher;

struct NetPacket {
  // The length field counts the header too.
  static const std::size_t kLongestMessage;

  // None when the body is longer than kLongestMessage.
  std::optional<std::string> Build(const BodyCipher& cipher) const;
  // None when the bytes are not one whole frame, or the body fails its check byte.
  static std::optional<NetPacket> Parse(std::string_view frame, const BodyCipher& cipher);

  int command = 0;
  std::string message;
};

}  // namespace meja
