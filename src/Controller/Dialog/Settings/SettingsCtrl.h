// The settings: music, sound effects and the week without horns and props, and the ways to the
// gift code, the store's rating page, the fan page and the login screen.
#pragma once

#include "Controller/Dialog.h"
#include "View/Dialog/Settings/SettingsView.h"

namespace meja {

class SettingsCtrl : public Dialog<SettingsView> {
 private:
  void OnCreate() override;
  void ShowPlayer();
  void ShowSwitches();
  void SwitchMusic();
  void SwitchSound();
  void SwitchMute();
  void LogOut();
};

}  // namespace meja
