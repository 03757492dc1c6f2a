// Reads the project's own files, for the tests that hold them against the assets.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace meja {

// The files below src/`folder` whose names end so, in name order.
std::vector<std::string> SourceFiles(std::string_view folder, std::string_view ending);
std::string ReadSource(const std::string& path);

}  // namespace meja
