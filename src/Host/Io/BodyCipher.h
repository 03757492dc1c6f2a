// The cipher of socket frame bodies (docs/wire.md): a byte substitution and a check byte.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace meja {

class BodyCipher {
 public:
  struct Encoded {
    uint8_t check;
    std::string bytes;
  };

  // Each map is 256 bytes. Without one, bytes pass unchanged.
  BodyCipher(std::string_view sendMap, std::string_view receiveMap);

  Encoded Encode(std::string_view body) const;
  // None when the body does not agree with its check byte.
  std::optional<std::string> Decode(std::string_view bytes, uint8_t check) const;

  // The cipher of the other end: it reads what this one writes, and the reverse.
  BodyCipher Peer() const;

 private:
  using Map = std::array<uint8_t, 256>;

  BodyCipher(const Map& send, const Map& receive) : send_(send), receive_(receive) {}
  static Map ReadMap(std::string_view bytes);
  static Map Inverse(const Map& map);

  Map send_;
  Map receive_;
};

}  // namespace meja
