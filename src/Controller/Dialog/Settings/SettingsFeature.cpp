/*
 * Registers how the settings screen is opened: navigating to `SettingsScreen` creates the
 * `SettingsCtrl` dialog.
 */
#include "Controller/Dialog/Settings/SettingsFeature.h"

#include "Common/Destinations/Social.h"
#include "Controller/Dialog/Settings/SettingsCtrl.h"

namespace meja {

void RegisterSettings() {
  Navigate().Register<SettingsScreen>([](const SettingsScreen&) { Module<SettingsCtrl>().New(); });
}

}  // namespace meja
