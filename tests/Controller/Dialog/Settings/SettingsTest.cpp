/*
 * Opens the settings from the lobby and checks the player's card, the links, the sound and mute
 * switches, the gift code's button and the logout. Values that are read at login, such as the
 * account, the clock or the platform, are set before EnterLobby(). RestartClient() stands for a
 * new start of the game in which stored values survive, which is how the mute and the logout are
 * shown to last. The dialog is opened again where a change should show in it.
 */
#include "SettingsTest.h"

#include <utility>

#include "Common/Paymode.h"
#include "Common/PlayerCache.h"
#include "Common/SoundName.h"
#include "Controller/BroadcastCtrl.h"
#include "Host/Runtime/Clock.h"
#include "Host/Scene/SoundManager.h"
#include "Hotfix/AppVersion.h"
#include "Http/Data/GameConfig.h"
#include "Http/Data/GamePlayer.h"
#include "Support/HeardSounds.h"

namespace meja {
namespace {

using SettingsDialog = SettingsTest;

TEST_F(SettingsDialog, ShowThePlayerAndLeadToTheRatingAndTheFanPage) {
  // The markup in the name must appear as typed, and the long name must come through whole.
  server.account().name = "[b]สมชาย ใจดีมากมายเหลือเกิน";
  server.account().vip = 0;
  EnterLobby();
  OpenSettings();
  EXPECT_EQ(Label("SettingsView/LbName"), "[b]สมชาย ใจดีมากมายเหลือเกิน");
  EXPECT_EQ(Label("LbVersion"), Format(_txt("版本:%s"), AppVersion::VersionName()));
  EXPECT_TRUE(IsShown("SettingsView/PhotoBack"));
  EXPECT_TRUE(IsShown("BtnCdkey"));
  Shot("settings");

  Tap("BtnScore");
  Tap("BtnFBbbs");
  EXPECT_EQ(platform().app.openedUrls, std::vector{Config().appUrl});
  EXPECT_EQ(platform().social.openedPages, std::vector{Config().fansUrl});
  EXPECT_FALSE(Config().appUrl.empty() || Config().fansUrl.empty());
  Back();
  Advance(500ms);
  EXPECT_FALSE(IsShown("SettingsView"));

  // A VIP's photo stands in its frame, with no plain back.
  Player().vipLv = 3;
  OpenSettings();
  EXPECT_FALSE(IsShown("SettingsView/PhotoBack"));
  Shot("settings-vip");
}

// Each tap clicks before it switches, so only effects that were on before are heard.
TEST_F(SettingsDialog, SwitchMusicAndEffectsAsTheyAreHeard) {
  EnterLobby();
  const auto heard = HeardSounds::Listen();
  OpenSettings();
  EXPECT_EQ(Label("TabSound/Label"), "ON");
  EXPECT_EQ(heard->music, SoundName::Lobby);

  // Drops the clicks of opening the menu, so that the count begins with the switch itself.
  heard->effects.clear();
  Tap("TabSound");
  EXPECT_EQ(heard->effects.size(), 1U);
  EXPECT_FALSE(soundMgr().isPlayEffect());
  EXPECT_EQ(Label("TabSound/Label"), "OFF");
  Tap("TabSound");
  // Still 1: effects were off when this tap clicked, and they came on only afterwards.
  EXPECT_EQ(heard->effects.size(), 1U);
  EXPECT_TRUE(soundMgr().isPlayEffect());

  Tap("TabMusic");
  // An empty name means that no music is playing. Switching it on again must bring back the
  // lobby's tune, not just set the flag.
  EXPECT_EQ(heard->music, "");
  EXPECT_EQ(Label("TabMusic/Label"), "OFF");
  Shot("settings-music-off");
  Tap("TabMusic");
  EXPECT_EQ(heard->music, SoundName::Lobby);
  EXPECT_TRUE(soundMgr().isPlayMusic());
}

TEST_F(SettingsDialog, TheMuteIsStoredForThePlayerAndEndsAtTheFirstLoginAWeekLater) {
  EnterLobby();
  OpenSettings();
  EXPECT_EQ(Label("TabClear/Label"), "OFF");
  Tap("TabClear");
  Advance(500ms);
  EXPECT_TRUE(Sees(_txt("你已屏蔽了喇叭和互动道具，有效期7天")));
  EXPECT_TRUE(Broadcasts().isClear());
  EXPECT_EQ(Cache().GetValue("isClear"), "true");
  // The moment of muting is stored next to the flag, as the end of the week is reckoned from it.
  EXPECT_EQ(Cache().GetNumber("timeClear"), Module<Clock>().UnixSeconds());
  Shot("settings-muted");

  RestartClient();
  // A minute past the seven days: 604,800 + 60 seconds. It is set before the login, because that
  // is when an expired mute is dropped.
  platform().clock.offsetSeconds = 7 * 24 * 3600 + 60;
  EnterLobby();
  OpenSettings();
  EXPECT_EQ(Label("TabClear/Label"), "OFF");
  Tap("TabClear");
  Advance(500ms);
  EXPECT_EQ(Label("TabClear/Label"), "ON");
  Tap("TabClear");
  // Gives the message about muting time to go before the one about unmuting is looked for.
  Advance(3s);
  EXPECT_TRUE(Sees(_txt("你已取消屏蔽喇叭和互动道具")));
  EXPECT_EQ(Cache().GetValue("isClear"), "false");
  EXPECT_FALSE(Broadcasts().isClear());
}

// Away from Android the gift code needs a store with more than one way to pay.
TEST_F(SettingsDialog, OfferTheGiftCodeOnAndroidOrWithSeveralWaysToPay) {
  struct Case {
    int platform;
    bool hasSeveralModes;
    bool offers;
  };
  bool isSingleMode = false;
  // The order matters. The server keeps its shortened list of pay modes through every restart, so
  // the case with several modes has to come first.
  for (const Case& build : {Case{2, true, true}, Case{7, false, true}, Case{2, false, false}}) {
    RestartClient();
    platform().settings.platform = build.platform;
    // The exchange lets the first single-mode case shorten the list and keeps the second from
    // doing so again.
    if (!build.hasSeveralModes && !std::exchange(isSingleMode, true)) {
      server.Extend("Store.goodsList",
                    Json{{"store", {{"modes", Json::List().Push(Paymode::GooglePay)}}}});
    }
    EnterLobby();
    OpenSettings();
    EXPECT_EQ(IsShown("BtnCdkey"), build.offers) << build.platform << build.hasSeveralModes;
    if (!build.offers) Shot("settings-without-gift-code");
  }
}

TEST_F(SettingsDialog, LogOutToALoginScreenThatWaitsForAChoice) {
  EnterLobby();
  OpenSettings();
  Tap("BtnLogout");
  Advance(1500ms);
  EXPECT_FALSE(IsShown("SettingsView") || IsShown("MenuView"));
  EXPECT_TRUE(IsShown("BtnGuest") && IsShown("BtnFacebook"));
  EXPECT_FALSE(server.IsConnected());
  // The logout outlives a restart: the next launch stops at the login screen instead of signing in
  // by itself.
  RestartClient();
  Launch();
  EXPECT_TRUE(IsShown("BtnGuest"));
}

}  // namespace
}  // namespace meja
