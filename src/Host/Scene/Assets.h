// The files of assets/, which are compiled into the binary.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace meja {

// The content of a file such as "atlas/common.json"; empty when there is none.
std::string ReadAsset(std::string_view path);
// The paths of the files in a folder, in name order.
std::vector<std::string> ListAssets(std::string_view folder);

}  // namespace meja
