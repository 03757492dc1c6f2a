#include "Host/Shell/Options.h"

#include <map>

namespace meja {

Options ReadOptions(const std::vector<std::string>& arguments) {
  std::map<std::string, std::string> given{
      {"--config", ""}, {"--lang", ""}, {"--product", ""}, {"--data", ""}};
  for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
    const std::string& name = *argument;
    if (name == "--help") return {.help = true};
    if (!given.contains(name)) return {.error = "unknown option " + name + " (see --help)"};
    if (++argument == arguments.end() || argument->empty())
      return {.error = name + " needs a value"};
    given[name] = *argument;
  }
  if (!given["--lang"].empty() && !IsLanguage(given["--lang"])) {
    return {.error = "--lang must be en, id or th"};
  }
  if (given["--config"].empty()) return {.error = "--config FILE is missing (see --help)"};

  auto [settings, error] = LoadSettings(given["--config"]);
  const auto prefer = [&given](const char* name, std::string& setting) {
    if (!given[name].empty()) setting = given[name];
  };
  prefer("--lang", settings.language);
  prefer("--product", settings.productId);
  prefer("--data", settings.dataFolder);
  return {.settings = settings, .error = error};
}

}  // namespace meja
