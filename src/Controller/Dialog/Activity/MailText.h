// The texts of mail and notices as their rows show them.
#pragma once

#include <string>
#include <string_view>

namespace meja {

// The server writes a line break as the two characters backslash and "n".
std::string WithLineBreaks(std::string_view text);
// A notice's text: its line breaks and, with an address, the spans in curly braces as its link, or
// where the text has no span, the address itself as a link on a line of its own. Brown.
std::string NoticeMarkup(std::string_view content, std::string_view url);

}  // namespace meja
