/*
 * Reads command lines against a small table of products and checks the settings, the error texts
 * and the usage that come out. Read() passes the table along, so the expected lists of products
 * follow kProducts and not the client's real ones.
 */
#include "Host/Shell/Options.h"

#include <gtest/gtest.h>

#include "Support/SampleSettings.h"
#include "Support/TempFolder.h"

namespace meja {
namespace {

// The order matters: usage lists the products in this order and marks the first as the default.
constexpr ProductChoice kProducts[] = {
    {"13", "Indonesia"}, {"15", "Indonesia"}, {"17", "Thailand"}};

Options Read(const std::vector<std::string>& arguments) {
  return ReadOptions(arguments, kProducts);
}

TEST(Options, WinOverTheSettingsFile) {
  const TempFolder folder;
  const std::string file = folder.path() + "/settings.json";
  SaveSettings(file, SampleSettings());

  const Options options = Read({"--product", "15", "--config", file, "--data", "/here"});
  EXPECT_EQ(options.error, "");
  EXPECT_EQ(options.settings.productId, "15");
  EXPECT_EQ(options.settings.dataFolder, "/here");
  // No --lang was given, so this value comes from the settings file.
  EXPECT_EQ(options.settings.language, "th");
  EXPECT_EQ(Read({"--config", file, "--lang", "id"}).settings.language, "id");
}

TEST(Options, NameWhatIsWrong) {
  // The rows with "x" also fix an order: a bad option is reported before the settings file is
  // read. In the last row a bad product goes ahead of the missing --config, and "1" is refused
  // although it begins all three ids.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{}, "--config FILE is missing (see --help)"},
      {{"--fast"}, "unknown option --fast (see --help)"},
      {{"--config"}, "--config needs a value"},
      {{"--config", "x", "--lang", "fr"}, "--lang must be en, id or th"},
      {{"--config", "/no/file"}, "settings file /no/file: it cannot be read"},
      {{"--config", "x", "--product", "99"}, "--product must be one of 13, 15, 17 (see --help)"},
      {{"--product", "1"}, "--product must be one of 13, 15, 17 (see --help)"},
  };
  for (const auto& [arguments, error] : cases) EXPECT_EQ(Read(arguments).error, error);
}

TEST(Options, HelpListsTheProductsWithTheirMarkets) {
  // Help is granted although the settings file "x" is not there to be read.
  EXPECT_TRUE(Read({"--config", "x", "--help"}).help);
  const std::string usage = Usage(kProducts);
  EXPECT_TRUE(usage.starts_with("Usage: meja --config FILE")) << usage;
  EXPECT_TRUE(
      usage.ends_with("Products:\n"
                      "  13  Indonesia (the default)\n"
                      "  15  Indonesia\n"
                      "  17  Thailand\n"))
      << usage;
}

}  // namespace
}  // namespace meja
