// What the service is told about this device, `Module<DeviceUtil>()`.
#pragma once

#include <string>

namespace meja {

// Provided by the shell or by a test. What a device cannot tell stays empty or 0.
struct DeviceFacts {
  static constexpr int kNoNetwork = 0;
  static constexpr int kMobileNetwork = 1;
  static constexpr int kWifi = 2;

  std::string name;
  std::string osVersion;
  std::string imsi;
  std::string pushCode;
  int networkType = kWifi;
  int screenWidth = 0;
  int screenHeight = 0;
};

class DeviceUtil {
 public:
  // Two random ids, drawn on first use and kept in the data folder. A guest account hangs on them.
  std::string GetUUID() const;
  std::string GetDeviceID() const;

  std::string GetDeviceName() const { return facts().name; }
  std::string GetOSVersion() const { return facts().osVersion; }
  std::string GetIMSI() const { return facts().imsi; }
  std::string GetPushCode() const { return facts().pushCode; }
  int GetNetworkType() const { return facts().networkType; }
  bool IsWifi() const { return GetNetworkType() == DeviceFacts::kWifi; }
  int GetScreenWidth() const { return facts().screenWidth; }
  int GetScreenHeight() const { return facts().screenHeight; }

  int GetPlatform() const;
  // The name ends localised sprite names and the code goes to the server. Both are the language
  // setting.
  std::string GetLanguageName() const;
  std::string GetLanguageCode() const { return GetLanguageName(); }

 private:
  static const DeviceFacts& facts();
};

}  // namespace meja
