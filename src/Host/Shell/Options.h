// The client's command line, and the settings that it leads to.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Host/Io/AppConst.h"

namespace meja {

inline constexpr std::string_view kUsage =
    "Usage: meja --config FILE [--lang en|id|th] [--product ID] [--data FOLDER]\n"
    "\n"
    "  --config FILE   the settings: the server's address, its keys and more\n"
    "  --lang NAME     English, Indonesian or Thai\n"
    "  --product ID    the product, which decides the lobby's layout and main game\n"
    "  --data FOLDER   where the client keeps its files (default ~/.local/share/meja)\n"
    "  --help          this text\n"
    "\n"
    "An option wins over the settings file. Escape is the back key.\n";

struct Options {
  bool help = false;
  AppConst settings;
  std::string error;  // One line that names what is wrong; empty on success.
};

// The arguments come without the program's name.
Options ReadOptions(const std::vector<std::string>& arguments);

}  // namespace meja
