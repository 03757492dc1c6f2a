// Base64 with the standard alphabet and padding.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace meja {

std::string EncodeBase64(std::string_view bytes);
// Nothing when the text is not base64.
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace meja
