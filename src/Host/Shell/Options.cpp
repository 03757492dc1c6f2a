/*
 * Turns the command line into Options and builds the help text. ReadOptions first collects the
 * arguments by name, then checks language, product and config, and only then loads the settings
 * file and lays the given options over it. The first mistake found ends the reading with its
 * error. Both public functions work from the caller's product list, so the help and the check
 * agree.
 */
#include "Host/Shell/Options.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace meja {
namespace {

constexpr std::string_view kUsage =
    "Usage: meja --config FILE [--lang en|id|th] [--product ID] [--data FOLDER]\n"
    "\n"
    "  --config FILE   the settings: the server's address, its keys and more\n"
    "  --lang NAME     English, Indonesian or Thai\n"
    "  --product ID    the product, which decides the lobby's layout, main game and market\n"
    "  --data FOLDER   where the client keeps its files (default ~/.local/share/meja)\n"
    "  --help          this text\n"
    "\n"
    "An option wins over the settings file. Escape is the back key.\n";

std::string ProductIds(std::span<const ProductChoice> products) {
  std::vector<std::string_view> ids;
  for (const ProductChoice& product : products) ids.push_back(product.id);
  return fmt::format("{}", fmt::join(ids, ", "));
}

}  // namespace

std::string Usage(std::span<const ProductChoice> products) {
  std::string usage{kUsage};
  usage += "\nProducts:\n";
  // Read from a default AppConst, so the mark in the list follows the built-in setting.
  const std::string usual = AppConst{}.productId;
  for (const auto& [id, market, games] : products) {
    usage += fmt::format("  {:<4}{}{}\n", id, market, id == usual ? " (the default)" : "");
    if (!games.empty()) usage += fmt::format("      {}\n", games);
  }
  return usage;
}

Options ReadOptions(const std::vector<std::string>& arguments,
                    std::span<const ProductChoice> products) {
  // The keys are the options that take a value, and an empty value means not given. An option
  // given twice keeps its last value.
  std::map<std::string, std::string> given{
      {"--config", ""}, {"--lang", ""}, {"--product", ""}, {"--data", ""}};
  for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
    const std::string& name = *argument;
    // Seen only where a name is expected: "--lang en --help" gives the help, while "--config
    // --help" takes "--help" as the file.
    if (name == "--help") return {.help = true};
    if (!given.contains(name)) return {.error = "unknown option " + name + " (see --help)"};
    // Steps on to the value; the loop's own increment then moves past it to the next name.
    if (++argument == arguments.end() || argument->empty())
      return {.error = name + " needs a value"};
    given[name] = *argument;
  }
  if (!given["--lang"].empty() && !IsLanguage(given["--lang"])) {
    return {.error = "--lang must be en, id or th"};
  }
  const std::string& product = given["--product"];
  if (!product.empty() &&
      std::ranges::find(products, product, &ProductChoice::id) == products.end()) {
    return {.error = "--product must be one of " + ProductIds(products) + " (see --help)"};
  }
  if (given["--config"].empty()) return {.error = "--config FILE is missing (see --help)"};

  auto [settings, error] = LoadSettings(given["--config"]);
  const auto prefer = [&given](const char* name, std::string& setting) {
    if (!given[name].empty()) setting = given[name];
  };
  prefer("--lang", settings.language);
  prefer("--product", settings.productId);
  prefer("--data", settings.dataFolder);
  // A loading error travels together with the settings, so a caller must look at the error before
  // using them.
  return {.settings = settings, .error = error};
}

}  // namespace meja
