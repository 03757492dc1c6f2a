/*
 * Finds the project's files by the ending of their names and reads one whole as text.
 */
#include "Support/Sources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace meja {

// Tests run from the top of the checkout.
std::vector<std::string> SourceFiles(std::string_view folder, std::string_view ending) {
  std::vector<std::string> paths;
  for (const auto& file :
       std::filesystem::recursive_directory_iterator("src/" + std::string(folder))) {
    if (file.path().native().ends_with(ending)) paths.push_back(file.path());
  }
  // The iterator gives no promised order.
  std::ranges::sort(paths);
  return paths;
}

std::string ReadSource(const std::string& path) {
  std::ostringstream content;
  // A file that cannot be opened adds no characters, so the result is empty.
  content << std::ifstream(path).rdbuf();
  return content.str();
}

}  // namespace meja
