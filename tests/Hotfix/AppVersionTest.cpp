/*
 * Plays the version check that comes before the game's start against a scripted server. A test
 * sets the server's answer first, then Check sends the request and lets the answer arrive, and
 * Choose presses the buttons of whatever box has opened. The outcome is read from the number of
 * starts and from what the fake platform noted: opened addresses, downloads, quits and the
 * clipboard. RestartClient gives a second case a new client within one test, while the fixture's
 * own count of starts runs on.
 */
#include "Hotfix/AppVersion.h"

#include "Common/Functions.h"
#include "Common/LogEvent.h"
#include "Support/FakePlatform.h"
#include "Support/OnlineTest.h"

namespace meja {
namespace {

constexpr char kMethod[] = "Base.upgrade";
constexpr char kUrl[] = "https://store.example/meja";
constexpr int kApp = 1;
constexpr int kResources = 2;

class UpdateCheck : public OnlineTest {
 protected:
  std::string Notes() {
    return "1. " + Served("Faster tables") + "\n2. " + Served("New gifts in the shop") + "\n3. " +
           Served("Fewer lost connections");
  }
  // The callback counts instead of setting a flag, so a start that runs twice shows as clearly as
  // one that is held back.
  void Check() {
    Module<AppVersion>().OnVersion([this] { ++starts; });
    Advance(0.5s);
  }
  // The answer always carries "debug" as 0, so an offer by itself leaves debug mode off. The
  // members in more go in last, which lets a test add a reward or replace the notes or "showtips".
  void Offer(int type, bool forced, Json more = {}) {
    Json update{{"type", type}, {"enforce", forced ? 1 : 0}, {"showtips", 1}, {"url", kUrl},
                {"size", 4096}, {"content", Notes()}};
    standin::Merge(update, more);
    server.Answer(kMethod, {{"debug", 0}, {"version", "2.0"}, {"list", update}});
  }
  // The wait lets the box close and the next request or box follow. A test that needs a second tap
  // during the closing calls Tap itself.
  void Choose(std::string_view button) {
    Tap(button);
    Advance(0.8s);
  }

  int starts = 0;
};

TEST_F(UpdateCheck, WithoutAnUpdateTheGameStartsAtOnce) {
  // The answer takes 1 s and Check waits only 0.5 s, so the picture shows the waiting state. The
  // 0.6 s after it make 1.1 s, just past the answer.
  server.Delay(kMethod, 1s);
  Check();
  Shot("update-checking");
  Advance(0.6s);
  EXPECT_EQ(starts, 1);
  EXPECT_TRUE(platform().app.IsGameInited());
  EXPECT_TRUE(Module<AppVersion>().IsLastVersion());
  EXPECT_FALSE(IsShown("BootView"));

  const Json envelope = server.LastEnvelope(kMethod);
  EXPECT_EQ(envelope["mid"], Json(0));
  EXPECT_EQ(envelope["token"], Json(""));
  EXPECT_TRUE(envelope["xxx"].IsAbsent());
  EXPECT_EQ(envelope["param"]["device_name"].Text(), platform().device.name);
}

TEST_F(UpdateCheck, AnAnswerThatDoesNotRuleDebugModeOutSwitchesItOn) {
  platform().settings.isDebug = false;
  Offer(kApp, true);
  Check();
  EXPECT_FALSE(platform().settings.isDebug);
  // The update is forced, so the button makes the client ask again. This second answer has no
  // "debug" at all, and that alone must switch the mode on.
  server.Answer(kMethod, Json::Object());
  Choose("BtnSubmit");
  EXPECT_TRUE(platform().settings.isDebug);
}

TEST_F(UpdateCheck, AnOptionalUpdateStartsTheGameEitherWay) {
  Offer(kApp, false, {{"reward", "5M"}});
  Check();
  EXPECT_EQ(starts, 0);
  EXPECT_EQ(Label("UpgradeBox/LbVersion"), Format(_txt("版本更新%s"), "2.0"));
  EXPECT_TRUE(Sees("5M"));
  Shot("update-optional");
  Choose("BtnCancel");
  EXPECT_EQ(starts, 1);
  EXPECT_TRUE(platform().app.openedUrls.empty());
  EXPECT_FALSE(Module<AppVersion>().IsLastVersion());

  // The first run ended with one start and no opened address. The second run therefore has to
  // reach two starts and exactly one address, even though both buttons were tapped.
  RestartClient();
  Check();
  Tap("BtnSubmit");
  TryTap(Widget("BtnCancel"));  // Too late: the box is closing.
  Advance(0.8s);
  EXPECT_EQ(starts, 2);
  EXPECT_EQ(platform().app.openedUrls, std::vector<std::string>{kUrl});
}

TEST_F(UpdateCheck, AForcedUpdateComesBackUntilTheServerDropsIt) {
  std::string notes;
  // Ten versions with three notes each make the text taller than its box; otherwise the drag below
  // would have nothing to scroll.
  for (int minor = 9; minor >= 0; --minor) {
    notes += "Meja 1." + std::to_string(minor) + "\n" + Notes() + "\n\n";
  }
  Offer(kApp, true, {{"content", notes}});
  Check();
  EXPECT_FALSE(IsShown("BtnCancel") || IsShown("LbReward"));
  Shot("update-forced");
  Drag("ScrollMessage", {0, 100});
  EXPECT_GT(Widget("ScrollMessage").ScrollOffset().y, 0);
  Choose("BtnSubmit");
  EXPECT_EQ(starts, 0);
  EXPECT_EQ(platform().app.openedUrls.size(), 1u);

  // With the scripted offer gone, the next press asks again, finds no update and starts the game.
  server.Restore(kMethod);
  Choose("BtnSubmit");
  EXPECT_EQ(starts, 1);
}

TEST_F(UpdateCheck, WithoutABrowserTheUpdatesAddressIsShownAndCopied) {
  for (const bool forced : {true, false}) {
    RestartClient();
    platform().app.hasBrowser = false;
    Offer(kApp, forced);
    Check();
    Choose("BtnSubmit");
    EXPECT_TRUE(Sees(_txt("No browser started")));
    // The player can still reach the update by hand, as the address is both on screen and in the
    // clipboard. The start waits until this box is closed.
    EXPECT_TRUE(Label("HotfixPromptBox/LbMessage").find(kUrl) != std::string::npos);
    EXPECT_EQ(platform().clipboard.text, kUrl);
    EXPECT_EQ(starts, 0);
    if (forced) Shot("update-no-browser");
    Choose("BtnRight");
    // A forced update asks again; an optional one lets the game start.
    EXPECT_EQ(IsShown("UpgradeBox"), forced);
    EXPECT_EQ(starts, forced ? 0 : 1);
    starts = 0;
  }
}

TEST_F(UpdateCheck, ADownloadAsksFirstOnlyOnAMobileNetworkWhenTheServerSaysSo) {
  constexpr struct {
    int network;
    int showtips;
    bool asks;
  } kCases[] = {{DeviceFacts::kMobileNetwork, 0, false},
                {DeviceFacts::kWifi, 1, false},
                {DeviceFacts::kMobileNetwork, 1, true}};
  for (const auto& [network, showtips, asks] : kCases) {
    RestartClient();
    platform().device.networkType = network;
    platform().app.takesDownloads = true;
    Offer(kResources, false, {{"showtips", showtips}});
    Check();
    // An assertion that ends the test, because the button pressed next exists only when the box is
    // there.
    ASSERT_EQ(IsShown("UpgradeBox"), asks);
    if (asks) Choose("BtnSubmit");
    EXPECT_EQ(platform().app.downloads, (decltype(FakeApp::downloads){{kUrl, 4096}}));
    EXPECT_EQ(starts, 0);
  }
}

TEST_F(UpdateCheck, ADownloadThatCannotBeInstalledLetsThePlayerGoOnUnlessItIsForced) {
  Offer(kResources, true);
  Check();
  Shot("update-impossible");
  // A forced update leaves a single button, and it quits. In the optional case below the same
  // button goes on into the game.
  EXPECT_FALSE(IsShown("BtnLeft"));
  Choose("BtnRight");
  EXPECT_EQ(platform().app.quits, 1);
  EXPECT_EQ(starts, 0);

  RestartClient();
  Offer(kResources, false);
  Check();
  Choose("BtnRight");
  EXPECT_EQ(platform().app.quits, 0);
  EXPECT_EQ(starts, 1);
}

TEST_F(UpdateCheck, AServerErrorStopsTheStartUntilARetry) {
  server.Refuse(kMethod, 9, "Closed for repairs@@Back at noon");
  Check();
  // The "@@" in the server's text becomes a line break.
  EXPECT_EQ(Label("LbMessage"), "Closed for repairs\nBack at noon");
  Choose("BtnRight");
  EXPECT_TRUE(Sees(_txt("The game cannot start right now. Please try again later.")));
  EXPECT_EQ(starts, 0);
  Shot("update-refused");
  server.Restore(kMethod);
  Choose("BtnRetry");
  EXPECT_EQ(starts, 1);
}

TEST_F(UpdateCheck, ANetworkErrorOffersToRetryOrQuit) {
  server.Fail(kMethod);
  Check();
  Shot("update-network-error");
  // The server still fails at this first retry, so the error box has to come back for the second
  // press to work.
  Choose("BtnRight");
  server.Restore(kMethod);
  Choose("BtnRight");
  EXPECT_EQ(starts, 1);
  // Three tries were made, yet the event is logged once.
  EXPECT_EQ(platform().analytics.Named(LogEvent::LoginTime_CheckUpdate).size(), 1u);

  RestartClient();
  server.Fail(kMethod);
  Check();
  Choose("BtnLeft");
  EXPECT_EQ(platform().app.quits, 1);
}

}  // namespace
}  // namespace meja
