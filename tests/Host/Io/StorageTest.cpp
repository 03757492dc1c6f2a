/*
 * Writes through the host's storage and reads back, also after a write that was cut short and from
 * content that is corrupt or wrong. The file calls come first, then the key-value store and the
 * device id across two runs of the app, then the settings with their error messages, and last the
 * check of web addresses. The fixture is built anew for each test, so no test relies on what
 * another has saved.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "Host/Io/Encoding.h"
#include "Host/Io/Files.h"
#include "Host/Io/KeyValueStore.h"
#include "Host/Io/WebAddress.h"
#include "Support/FakePlatform.h"
#include "Support/SampleSettings.h"
#include "Support/TempFolder.h"

namespace meja {
namespace {

class Storage : public testing::Test {
 protected:
  // One run of the app over the given folder. The client stands before the platform because
  // members are built in that order and the platform's constructor takes the client.
  struct AppRun {
    explicit AppRun(const TempFolder& folder) : platform(client, folder.path()) {}
    Client client;
    FakePlatform platform;
  };

  TempFolder folder;
  const std::string file = folder.path() + "/deep/file";
};

TEST_F(Storage, AFileIsPrivateAndSurvivesAKillDuringItsReplacement) {
  ASSERT_TRUE(SaveFile(file, "old"));
  struct stat status;
  ASSERT_EQ(stat(file.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);

  // Runs in the child process of EXPECT_EXIT, so neither the limit nor the handler reaches the
  // other tests. Of the 100 bytes only 10 fit; the write past them raises SIGXFSZ, and the handler
  // kills the process in the middle of the save.
  const auto dieWhileWriting = [this] {
    const rlimit tenBytes{10, 10};
    setrlimit(RLIMIT_FSIZE, &tenBytes);
    std::signal(SIGXFSZ, [](int) { raise(SIGKILL); });
    SaveFile(file, std::string(100, 'x'));
  };
  EXPECT_EXIT(dieWhileWriting(), testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(LoadFile(file), "old");
  // A regular file cannot serve as a folder, and a folder cannot be read as a file.
  EXPECT_FALSE(SaveFile(file + "/below", "x"));
  EXPECT_FALSE(LoadFile(folder.path()));
}

TEST_F(Storage, ValuesAndTheDeviceIdLastAcrossRuns) {
  std::string uuid;
  {
    AppRun first(folder);
    uuid = Module<DeviceUtil>().GetUUID();
    Module<KeyValueStore>().Set("kept", "ไทย \"1\"");
    Module<KeyValueStore>().Set("dropped", "2");
    Module<KeyValueStore>().Erase("dropped");
  }
  // The block above has ended the first run, so these values can only come from the folder.
  AppRun second(folder);
  EXPECT_EQ(uuid.size(), 36u);
  EXPECT_EQ(Module<DeviceUtil>().GetUUID(), uuid);
  EXPECT_EQ(Module<KeyValueStore>().Get("kept"), "ไทย \"1\"");
  EXPECT_EQ(Module<KeyValueStore>().Get("dropped"), "");
}

TEST_F(Storage, ACorruptStoreReadsAsEmptyAndWorksAgain) {
  SaveFile(folder.path() + "/values.json", R"({"kept": "1)");
  AppRun run(folder);
  EXPECT_EQ(Module<KeyValueStore>().Get("kept"), "");
  Module<KeyValueStore>().Set("kept", "2");
  // A second store object finds the new value, so Set has already replaced the corrupt file.
  EXPECT_EQ(KeyValueStore().Get("kept"), "2");
}

TEST_F(Storage, SettingsComeBackAsTheyWereSaved) {
  ASSERT_TRUE(SaveSettings(file, SampleSettings()));
  const auto [settings, error] = LoadSettings(file);
  EXPECT_EQ(error, "");
  EXPECT_EQ(settings.recvByteMap, SampleSettings().recvByteMap);
  EXPECT_EQ(settings.language, "th");
  EXPECT_TRUE(settings.isDebug);
}

TEST_F(Storage, BadSettingsAreNamedInOneLine) {
  const std::string prefix = "settings file " + file + ": ";
  EXPECT_EQ(LoadSettings(file).error, prefix + "it cannot be read");
  SaveFile(file, "{");
  EXPECT_EQ(LoadSettings(file).error, prefix + "it is not a JSON object");

  SaveSettings(file, SampleSettings());
  const Json valid = Json::Parse(*LoadFile(file));
  const struct {
    const char* key;
    Json value;
    const char* error;
  } cases[] = {
      {"packageId", Json(), R"("packageId" is missing)"},
      {"httpUrl", "file:///etc", R"("httpUrl" must be an http or https address)"},
      {"envelopeIv", "0123456789abcdeg", R"("envelopeIv" must be 16 hexadecimal characters)"},
      {"sendByteMap", ToBase64(std::string(256, 'a')),
       R"("sendByteMap" must be base64 of 256 different bytes)"},
      {"language", "fr", R"("language" must be en, id or th)"},
      {"pushId", Json::List(), R"("pushId" must be a text)"},
      {"isDebug", "yes", R"("isDebug" must be true or false)"},
      {"lan\nguage", "en", R"("lan\nguage" is not a setting)"},
  };
  // Each case spoils one setting in a copy of the valid ones, so the error can only be about that
  // key. The null packageId counts as missing, and the line break in the last key is printed as
  // \n, which keeps the message on one line.
  for (const auto& [key, value, error] : cases) {
    SaveFile(file, Json(valid).Set(key, value).Dump());
    EXPECT_EQ(LoadSettings(file).error, prefix + error);
  }
}

TEST(WebAddress, IsOnlyHttpOrHttpsWithAHost) {
  EXPECT_TRUE(IsWebAddress("HTTPS://example.com/pay?a=1&b=2"));
  for (const char* url : {"", "example.com", "file:///etc/passwd", "http://", "ftp://a/b",
                          "javascript:alert(1)", "--help"}) {
    EXPECT_FALSE(IsWebAddress(url)) << url;
  }
}

}  // namespace
}  // namespace meja
