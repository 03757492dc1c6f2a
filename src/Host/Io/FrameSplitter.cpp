/*
 * Gathers the stream in a buffer and hands out frames by moving `taken_` forward; the used part is
 * dropped at the next Append, not after each frame.
 */
#include "Host/Io/FrameSplitter.h"

#include <cstdint>
#include <utility>

namespace meja {

void FrameSplitter::Append(std::string_view bytes) {
  buffer_.erase(0, std::exchange(taken_, 0)).append(bytes);
}

std::optional<std::string> FrameSplitter::Next() {
  const auto length = NextLength();
  // A broken length must stop here: a length of 0 would yield empty frames without end.
  if (!length || IsBroken() || buffer_.size() - taken_ < *length) return std::nullopt;
  return buffer_.substr(std::exchange(taken_, taken_ + *length), *length);
}

bool FrameSplitter::IsBroken() const {
  return NextLength().value_or(kFrameHeaderSize) < kFrameHeaderSize;
}

std::optional<std::size_t> FrameSplitter::NextLength() const {
  if (buffer_.size() - taken_ < sizeof(uint16_t)) return std::nullopt;
  // Big-endian, with the header counted in: bytes 0x01 and 0x2C mean a frame of 300 bytes. The
  // casts keep bytes from 0x80 up from turning negative.
  return static_cast<uint8_t>(buffer_[taken_]) << 8 | static_cast<uint8_t>(buffer_[taken_ + 1]);
}

}  // namespace meja
