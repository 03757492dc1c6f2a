/*
 * Turns a command and its body into one socket frame and back; both directions rely on the same
 * offsets and on shorts with the high byte first.
 */
#include "Net/NetPacket.h"

#include <cstdint>

#include "Host/Io/BodyCipher.h"
#include "Host/Io/FrameSplitter.h"

namespace meja {
namespace {

// Between the length and the command: two letters, the version and the room level.
constexpr std::string_view kFixedFields{"UL\0\0", 4};
constexpr std::size_t kCommandOffset = 6;
constexpr std::size_t kCheckOffset = 8;

// Keeps the low 16 bits only: 258 gives the bytes 01 02.
std::string Short(std::size_t value) {
  return {static_cast<char>(value >> 8), static_cast<char>(value)};
}

// Without the unsigned casts a byte of 0x80 or more could turn negative and spoil the sum.
uint16_t ShortAt(std::string_view frame, std::size_t offset) {
  return static_cast<uint8_t>(frame[offset]) << 8 | static_cast<uint8_t>(frame[offset + 1]);
}

}  // namespace

const std::size_t NetPacket::kLongestMessage = UINT16_MAX - kFrameHeaderSize;

std::optional<std::string> NetPacket::Build(const BodyCipher& cipher) const {
  if (message.size() > kLongestMessage) return std::nullopt;
  // Counted before enciphering, so the cipher must keep the body's length: 3 bytes give 12.
  const std::size_t length = kFrameHeaderSize + message.size();
  const BodyCipher::Encoded body = cipher.Encode(message);
  return Short(length).append(kFixedFields) + Short(command) + static_cast<char>(body.check) +
         body.bytes;
}

std::optional<NetPacket> NetPacket::Parse(std::string_view frame, const BodyCipher& cipher) {
  // The size is tested first, as ShortAt checks no bounds.
  if (frame.size() < kFrameHeaderSize || ShortAt(frame, 0) != frame.size()) return std::nullopt;
  auto body = cipher.Decode(frame.substr(kFrameHeaderSize), frame[kCheckOffset]);
  if (!body) return std::nullopt;
  return NetPacket{ShortAt(frame, kCommandOffset), std::move(*body)};
}

}  // namespace meja
