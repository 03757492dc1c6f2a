// The device's facts, in the forms that the logins send. One that is not known is empty or 0.
#pragma once

#include <optional>
#include <string>

namespace meja::Device {

std::string UUID();
std::string UDID();
std::string Name();
std::string PushCode();
std::string PushId();
std::string IMSI();
// "wifi", "2g/3g/4g" or "net break"; nothing for any other kind of network.
std::optional<std::string> NetType();
std::string OS();
std::string LanguageName();
std::string LanguageCode();
int Width();
int Height();
// "1280*720"
std::string Dpi();
std::string AppsFlyerId();

}  // namespace meja::Device
