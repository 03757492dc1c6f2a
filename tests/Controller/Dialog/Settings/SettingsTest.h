// The settings and the gift code, opened from the lobby's menu, against the stand-in.
#pragma once

#include "Support/FakePlatform.h"
#include "Support/OnlineTest.h"

namespace meja {

class SettingsTest : public OnlineTest {
 protected:
  void OpenSettings() {
    Tap("BtnMore");
    Advance(500ms);
    Tap("MorePanel/BtnSettings");
    Advance(1s);
  }
  void OpenGiftCode() {
    OpenSettings();
    Tap("SettingsView/BtnCdkey");
    Advance(1s);
  }
  void Redeem(std::string_view code) {
    Type("CdkeyInput", code);
    Tap("CdkeyView/BtnSure");
    Advance(100ms);
  }
};

}  // namespace meja
