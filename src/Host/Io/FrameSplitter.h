// Cuts a stream of bytes into frames, each of which starts with its own length.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace meja {

inline constexpr std::size_t kFrameHeaderSize = 9;

class FrameSplitter {
 public:
  void Append(std::string_view bytes);
  // The next whole frame, once all of it has come.
  std::optional<std::string> Next();
  // Whether the next frame claims to be shorter than a header. Nothing after it can be found.
  bool IsBroken() const;

 private:
  std::optional<std::size_t> NextLength() const;

  std::string buffer_;
  std::size_t taken_ = 0;
};

}  // namespace meja
