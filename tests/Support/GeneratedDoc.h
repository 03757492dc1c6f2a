// Keeps the generated parts of a document true: a test holds each part against what the code's own
// tables say now. With MEJA_WRITE_DOCS=1 the test writes the part instead, so one run refreshes it.
#pragma once

#include <string_view>

namespace meja {

// The text between the lines "<!-- generated: NAME -->" and "<!-- end of NAME -->" of docs/`file`
// must be `text`; otherwise the test fails and says how to refresh the document.
void ExpectGeneratedPart(std::string_view file, std::string_view name, std::string_view text);

}  // namespace meja
