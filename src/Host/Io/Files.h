// Whole files, read and replaced in one step.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace meja {

// Nothing when the file cannot be read.
std::optional<std::string> LoadFile(const std::string& path);

// Makes the folders on the way. Only this user can read the file, and a failure or a kill during
// the write leaves the old content.
bool SaveFile(const std::string& path, std::string_view bytes);

// The writable data folder, with a closing slash.
std::string DataPath();

}  // namespace meja
