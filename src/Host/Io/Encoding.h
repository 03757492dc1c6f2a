// Base64, the digest under which the bank sends passwords, and where letters end in text.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace meja {

std::string ToBase64(std::string_view bytes);
// The standard alphabet with padding. White space around the text is ignored.
std::optional<std::string> FromBase64(std::string_view text);

// The byte at which the last whole letter, with its marks (a grapheme cluster), that ends at or
// before `limit` stops. UTF-8 text; 0 when even the first letter is longer.
std::size_t LetterBoundaryBefore(std::string_view text, std::size_t limit);

// 32 lower-case hexadecimal digits.
std::string Md5(std::string_view text);

}  // namespace meja
