// The client's settings, `Module<AppConst>()`, and the JSON file that they come from.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace meja {

// Each setting has the same name in the file.
struct AppConst {
  // Required.
  std::string httpUrl;
  std::string packageId;
  std::string publicKey;    // Of the HTTP envelope: base64 of an RSA key's DER encoding.
  std::string envelopeIv;   // 16 hexadecimal characters.
  std::string sendByteMap;  // 256 bytes each; base64 in the file.
  std::string recvByteMap;

  // Optional.
  std::string productId = "13";
  std::string productName = "Meja";
  std::string versionName = "1.0";
  std::string language = "en";  // "en", "id" or "th".
  std::string dataFolder;       // Without a closing slash. The shell fills it in when empty.
  std::string reportKey;
  std::string reportErrorKey;
  std::string customerServicePhone;
  std::string customerServiceLineId;
  std::string pushId;
  std::string appsFlyerId;
  std::string socialGraphUrl = "https://graph.facebook.com";  // Serves the social avatars.
  int platform = 7;  // The service's code for the kind of device.
  bool isDebug = false;

  // Not in the file: the login sets these.
  std::string socketAddress;
  int socketPort = 0;
  int64_t userId = 0;
};

bool IsLanguage(std::string_view name);

struct LoadedSettings {
  AppConst settings;
  std::string error;  // One line that names what is wrong; empty on success.
};

LoadedSettings LoadSettings(const std::string& path);
bool SaveSettings(const std::string& path, const AppConst& settings);

}  // namespace meja
