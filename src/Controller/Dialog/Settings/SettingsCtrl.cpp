#include "Controller/Dialog/Settings/SettingsCtrl.h"

#include "Common/BranchConfig.h"
#include "Common/Destinations/Lobby.h"
#include "Common/Functions.h"
#include "Common/SoundName.h"
#include "Controller/BroadcastCtrl.h"
#include "Controller/Dialog/Settings/CdkeyCtrl.h"
#include "Controller/OnOffSwitch.h"
#include "Controller/PromptBox.h"
#include "Controller/VipCtrl.h"
#include "Host/Scene/Markup.h"
#include "Host/Scene/SoundManager.h"
#include "Host/Sdk/App.h"
#include "Host/Sdk/Social.h"
#include "Hotfix/AppVersion.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Http/Data/GoodsCatalog.h"
#include "Http/Data/VipConfig.h"

namespace meja {
namespace {

constexpr double kToastSeconds = 2;

}  // namespace

// What it shows is read once: nothing here changes while it is open but its own switches.
void SettingsCtrl::OnCreate() {
  view_.btnCdkey.SetActive(BranchConfig::HasCdkey(Goods().HasSimplePay()));
  view_.lbVersion.SetLabel(Format(_txt("版本:%s"), AppVersion::VersionName()));
  ShowPlayer();
  ShowSwitches();

  AddClick(view_.tabMusic, [this] { SwitchMusic(); });
  AddClick(view_.tabSound, [this] { SwitchSound(); });
  AddClick(view_.tabClear, [this] { SwitchMute(); });
  AddClick(view_.btnCdkey, [] { Module<CdkeyCtrl>().New(); });
  AddClick(view_.btnScore, [] { Module<App>().OpenURL(Config().appUrl); });
  AddClick(view_.btnFBbbs, [] { Module<Social>().OpenFacebook(Config().fansUrl); });
  AddClick(view_.btnLogout, [this] { LogOut(); });
}

void SettingsCtrl::ShowPlayer() {
  const GamePlayer& player = Player();
  view_.lbName.SetLabel(EscapeMarkup(player.name));
  view_.lbName.SetColor(VipConfig::NameColor(player.vipLv, Color{}));
  view_.photo.SetUserPhoto(player.sex, player.avatar);
  view_.photoBack.SetActive(player.vipLv <= 0);
  VipCtrl::SetVipFrame(view_.photo, player.vipLv);
}

void SettingsCtrl::ShowSwitches() {
  ShowSwitch(view_.tabMusic, soundMgr().isPlayMusic());
  ShowSwitch(view_.tabSound, soundMgr().isPlayEffect());
  ShowSwitch(view_.tabClear, Broadcasts().isClear());
}

// Only the lobby opens the settings, so its music is the one to start.
void SettingsCtrl::SwitchMusic() {
  const bool isOn = !soundMgr().isPlayMusic();
  soundMgr().SetPlayMusic(isOn);
  if (isOn) soundMgr().PlayMusic(SoundName::Lobby);
  ShowSwitches();
}

void SettingsCtrl::SwitchSound() {
  soundMgr().SetPlayEffect(!soundMgr().isPlayEffect());
  ShowSwitches();
}

void SettingsCtrl::SwitchMute() {
  const bool isClear = !Broadcasts().isClear();
  Broadcasts().ClearBroadcast(isClear);
  ShowSwitches();
  Toasts().CreateDropDown(
      isClear ? _txt("你已屏蔽了喇叭和互动道具，有效期7天") : _txt("你已取消屏蔽喇叭和互动道具"),
      kToastSeconds);
}

// Signs out for good: the login screen then waits for the player to choose how to come back.
void SettingsCtrl::LogOut() {
  Dismiss([] { Navigate().Open(LogoutStep{}); });
}

}  // namespace meja
