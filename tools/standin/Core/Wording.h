// The stand-in's own texts in the language of a request, as a server would send them.
#pragma once

#include <string>
#include <string_view>

#include "Host/Runtime/Json.h"

namespace meja::standin {

// `english` itself where the language or the text is not known.
std::string Reword(std::string_view english, std::string_view language);
// Rewords the members of an answer, at any depth, that a player reads.
Json RewordAnswer(const Json& answer, std::string_view language);

}  // namespace meja::standin
