// Label markup: [RRGGBB], [RRGGBBAA] and [-] for colour; [b], [u] and [url=...] with their closing
// tags. They nest. Any other bracket, and '<', is literal.
#pragma once

#include <string>
#include <string_view>

namespace meja {

// Makes outside text (a name, a chat line) show literally, also inside a template.
std::string EscapeMarkup(std::string_view text);
// What a player reads: the text without its tags.
std::string StripMarkup(std::string_view markup);
// The form that Qt Quick's Text.StyledText draws.
std::string MarkupToStyledText(std::string_view markup);

}  // namespace meja
