/*
 * Passes each question on to DeviceUtil, or to AppConst for the ids of push and AppsFlyer, and
 * keeps no copy, so an answer is as fresh as the module's own. Only the network type and the
 * screen size are put into words here.
 */
#include "Common/Device.h"

#include "Common/Functions.h"
#include "Host/Io/AppConst.h"
#include "Host/Io/DeviceUtil.h"
#include "Host/Runtime/Client.h"

namespace meja::Device {

std::string UUID() { return Module<DeviceUtil>().GetUUID(); }
std::string UDID() { return Module<DeviceUtil>().GetDeviceID(); }
std::string Name() { return Module<DeviceUtil>().GetDeviceName(); }
std::string PushCode() { return Module<DeviceUtil>().GetPushCode(); }
std::string PushId() { return Module<AppConst>().pushId; }
std::string IMSI() { return Module<DeviceUtil>().GetIMSI(); }

std::optional<std::string> NetType() {
  switch (Module<DeviceUtil>().GetNetworkType()) {
    case DeviceFacts::kWifi:
      return "wifi";
    case DeviceFacts::kMobileNetwork:
      return "2g/3g/4g";
    case DeviceFacts::kNoNetwork:
      return "net break";
    // A code without a name of its own gives nothing, which a caller can tell apart from "net
    // break".
    default:
      return std::nullopt;
  }
}

std::string OS() { return Module<DeviceUtil>().GetOSVersion(); }
std::string LanguageName() { return Module<DeviceUtil>().GetLanguageName(); }
std::string LanguageCode() { return Module<DeviceUtil>().GetLanguageCode(); }
int Width() { return Module<DeviceUtil>().GetScreenWidth(); }
int Height() { return Module<DeviceUtil>().GetScreenHeight(); }
// Width comes first, so a screen 1280 wide and 720 high gives "1280*720".
std::string Dpi() { return Format("%d*%d", Width(), Height()); }
std::string AppsFlyerId() { return Module<AppConst>().appsFlyerId; }

}  // namespace meja::Device
