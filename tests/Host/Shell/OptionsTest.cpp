#include "Host/Shell/Options.h"

#include <gtest/gtest.h>

#include "Support/SampleSettings.h"
#include "Support/TempFolder.h"

namespace meja {
namespace {

TEST(Options, WinOverTheSettingsFile) {
  const TempFolder folder;
  const std::string file = folder.path() + "/settings.json";
  SaveSettings(file, SampleSettings());

  const Options options = ReadOptions({"--product", "15", "--config", file, "--data", "/here"});
  EXPECT_EQ(options.error, "");
  EXPECT_EQ(options.settings.productId, "15");
  EXPECT_EQ(options.settings.dataFolder, "/here");
  EXPECT_EQ(options.settings.language, "th");
  EXPECT_EQ(ReadOptions({"--config", file, "--lang", "id"}).settings.language, "id");
}

TEST(Options, NameWhatIsWrong) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{}, "--config FILE is missing (see --help)"},
      {{"--fast"}, "unknown option --fast (see --help)"},
      {{"--config"}, "--config needs a value"},
      {{"--config", "x", "--lang", "fr"}, "--lang must be en, id or th"},
      {{"--config", "/no/file"}, "settings file /no/file: it cannot be read"},
  };
  for (const auto& [arguments, error] : cases) EXPECT_EQ(ReadOptions(arguments).error, error);
}

}  // namespace
}  // namespace meja
