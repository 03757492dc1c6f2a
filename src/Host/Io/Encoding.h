// Base64, and the digest under which the bank sends passwords.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace meja {

std::string ToBase64(std::string_view bytes);
// The standard alphabet with padding. White space around the text is ignored.
std::optional<std::string> FromBase64(std::string_view text);

// 32 lower-case hexadecimal digits.
std::string Md5(std::string_view text);

}  // namespace meja
