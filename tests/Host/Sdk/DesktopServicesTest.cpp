#include "Host/Sdk/Desktop/DesktopServices.h"

#include <QFile>
#include <QTemporaryDir>

#include "Host/Io/Files.h"
#include "Host/Sdk/Desktop/Sheet.h"
#include "Host/Sdk/Desktop/SimulatedServices.h"
#include "Support/ClientTest.h"
#include "Support/FakePlatform.h"
#include "Support/RealWindow.h"

namespace meja {
namespace {

class DesktopServices : public ClientTest {
 protected:
  Scope scope;
};

TEST_F(DesktopServices, PaymentsWaitInLineAndEndAsThePersonPicks) {
  SimulatedBilling billing;
  std::vector<Json> results;
  billing.SetListener({scope, [&](PayChannel, const Json& result) { results.push_back(result); }});
  for (const char* id : {"A", "B", "C", "D"}) {
    // B's name looks like markup and has to show on the sheet exactly as written.
    billing.Pay(PayChannel::GooglePlay, {{"orderId", id},
                                         {"name", *id == 'B' ? "12M [b]Gold" : "12,000,000 gold"},
                                         {"price", 0.99},
                                         {"currency", "USD"}});
  }
  EXPECT_TRUE(Sees("USD 0.99"));
  EXPECT_TRUE(Sees(_txt("Simulated: pick the outcome")));
  EXPECT_EQ(Label("BtnFailure"), _txt("Decline"));
  Shot("sheet-payment");

  // Each answer brings up the next payment in line: A is declined, B succeeds, and C and D are
  // cancelled, D by Sheet::Cancel() rather than a button. That gives the codes 1, 0, 2, 2.
  Tap("BtnFailure");
  EXPECT_TRUE(Label("LbMessage").starts_with("12M [b]Gold"));
  for (const char* button : {"BtnSuccess", "BtnCancel"}) Tap(button);
  EXPECT_TRUE(Module<Sheet>().Cancel());
  // Nothing is left to cancel, and the return value says so.
  EXPECT_FALSE(Module<Sheet>().Cancel());
  EXPECT_FALSE(IsShown("PlatformSheet"));

  std::vector<int> codes;
  for (const Json& result : results) codes.push_back(result["code"].Int());
  ASSERT_EQ(codes, (std::vector{1, 0, 2, 2}));
  // A plain decline, with no channel's code that would read as a fault of the system.
  EXPECT_FALSE(results[0].Has("signedData") || results[0].Has("result"));
  EXPECT_TRUE(results[1].Has("signedData"));
  EXPECT_EQ(results[1]["orderId"].Text(), "B");
}

TEST_F(DesktopServices, TheSocialProfileNeedsALogin) {
  SimulatedSocial social;
  SocialLogin login;
  const auto profileAfter = [&](const char* button) {
    // Starts as a text, so that an answer with an absent profile can be told from no answer at
    // all.
    Json profile = "no answer";
    social.LoginFacebook({scope, [&](const SocialLogin& answer) { login = answer; }});
    Tap(button);
    social.GetFBUserInfo("/me", {scope, [&](const Json& answer) { profile = answer; }});
    Frame();
    return profile;
  };
  EXPECT_TRUE(profileAfter("BtnFailure").IsAbsent());
  EXPECT_FALSE(login.ok);
  const Json profile = profileAfter("BtnSuccess");
  EXPECT_TRUE(login.ok);
  // Both answers must name the same person, since the id comes from one call and userId from the
  // other.
  EXPECT_EQ(profile["id"].Text(), login.userId);
  EXPECT_TRUE(profile.Has("token_for_business"));
}

TEST_F(DesktopServices, OnlyAWatchedVideoCounts) {
  using enum VideoAdEvent;
  SimulatedVideoAds ads;
  std::vector<VideoAdEvent> events;
  ads.InitVideoAds(
      {scope, [&](VideoAdEvent event, const std::string&) { events.push_back(event); }});
  Frame();
  for (const char* button : {"BtnCancel", "BtnSuccess"}) {
    ads.PlayVideoAds();
    Tap(button);
  }
  ads.PlayVideoAds();
  // The third video is stopped before the tap, so the tap adds no event: the list ends with
  // Watched from the second.
  ads.StopVideoAds();
  Tap("BtnSuccess");
  EXPECT_EQ(events, (std::vector{Ready, Skipped, Watched}));
}

TEST_F(DesktopServices, APartnerAppVisitPausesTheGameUntilTheSheetCloses) {
  SimulatedAppLauncher launcher;
  std::vector<std::string> visit;
  launcher.SetVisitHooks([&] { visit.push_back("left"); }, [&] { visit.push_back("back"); });
  launcher.OpenApplication("com.partner.app");
  Frame();
  EXPECT_EQ(visit, std::vector<std::string>{"left"});
  EXPECT_TRUE(Sees("com.partner.app"));
  // Any way out of the sheet ends the visit, a decline included; otherwise the game would stay
  // paused.
  Tap("BtnFailure");
  EXPECT_EQ(visit, (std::vector<std::string>{"left", "back"}));
  EXPECT_FALSE(IsShown("PlatformSheet"));
}

TEST_F(DesktopServices, AWebPageIsOpenUntilThePlayerIsBack) {
  BrowserWebView webView;
  int closes = 0;
  // An address that is not a web page is never handed to the browser, as openedUrls shows below,
  // yet the close is still reported so that the caller does not wait for ever.
  webView.OpenWebView("file:///etc/passwd", {scope, [&] { ++closes; }});
  Frame();
  EXPECT_EQ(closes, 1);

  webView.OpenWebView("https://pay.example.com/order?id=1", {scope, [&] { ++closes; }});
  Advance(1s);
  EXPECT_EQ(platform().app.openedUrls,
            std::vector<std::string>{"https://pay.example.com/order?id=1"});
  // Still 1: opening the page is not the end of the visit. The second close comes only with
  // BtnDone.
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(IsShown("BtnSuccess"));
  Shot("sheet-web-page");
  Tap("BtnDone");
  EXPECT_EQ(closes, 2);
}

TEST_F(DesktopServices, WithoutABrowserTheSheetSaysSoAndCopiesTheWholeAddress) {
  platform().app.hasBrowser = false;
  BrowserWebView webView;
  int closes = 0;
  // The long query shows that neither the message nor the clipboard gets a shortened address.
  const std::string url = "http://127.0.0.1:41234/pay/page?order=880001&player=100001";
  webView.OpenWebView(url, {scope, [&] { ++closes; }});
  Advance(1s);
  EXPECT_TRUE(Sees(_txt("No browser started")));
  EXPECT_TRUE(Label("LbMessage").find(url) != std::string::npos);
  EXPECT_EQ(platform().clipboard.text, url);
  Shot("sheet-no-browser");
  Tap("BtnDone");
  EXPECT_EQ(closes, 1);

  // The fan page says so too.
  const std::string fans = "https://www.facebook.com/meja.fans";
  SimulatedSocial().OpenFacebook(fans);
  Advance(1s);
  EXPECT_TRUE(Label("LbMessage").find(fans) != std::string::npos);
  EXPECT_EQ(platform().clipboard.text, fans);
  Tap("BtnDone");
  EXPECT_FALSE(IsShown("PlatformSheet"));
}

#if defined(Q_OS_LINUX)
// The desktop's opener that finds no browser ends with a fault at once; one that runs the browser
// itself is still running. Only the first is a browser that did not start.
TEST_F(DesktopServices, TheDesktopsOpenerTellsWhetherABrowserStarted) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QByteArray path = qgetenv("PATH");
  // The folder goes in front, so that its xdg-open is found first, while sh and sleep are still
  // found through the old path.
  qputenv("PATH", folder.path().toUtf8() + ":" + path);
  // Writes a new xdg-open over the last one, with the given line as its whole body, and tells what
  // OpenURL makes of the way it ends.
  const auto openerThat = [&](const char* ends) {
    QFile opener(folder.filePath("xdg-open"));
    EXPECT_TRUE(opener.open(QIODevice::WriteOnly | QIODevice::Truncate));
    opener.write(QByteArray("#!/bin/sh\n") + ends + "\n");
    opener.close();
    opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return DesktopApp().OpenURL("http://127.0.0.1:41234/pay/page?order=880001");
  };
  EXPECT_FALSE(openerThat("exit 3"));
  EXPECT_TRUE(openerThat("exit 0"));
  // The exec turns the shell itself into the sleep, so the opener is one process that is still
  // running when OpenURL has to decide.
  EXPECT_TRUE(openerThat("exec sleep 2"));
  // The opener that counts as started is still in place, so this refusal comes from the address.
  EXPECT_FALSE(DesktopApp().OpenURL("file:///etc/passwd"));
  // The environment belongs to the whole process, so later tests would otherwise look in a folder
  // that is gone.
  qputenv("PATH", path);
}
#endif

TEST_F(DesktopServices, APickedPictureBecomesAJpegInTheCache) {
  // The space in the name is deliberate: the address is put together without escaping, and the
  // import has to find the file all the same.
  const std::string file = dataFolder() + "/my face.ppm";
  // A plain-text PPM of a single reddish pixel, so the JPEG mark found below proves a conversion
  // and not a copy.
  SaveFile(file, "P3 1 1 255 200 30 30\n");
  const PickedPhoto photo = ImportPhoto("file://" + file);
  ASSERT_TRUE(photo.ok);
  // FF D8 opens every JPEG file. A missing file reads as empty here and fails the check instead of
  // breaking the test.
  EXPECT_TRUE(LoadFile(DataPath() + "cache/" + photo.name).value_or("").starts_with("\xff\xd8"));

  SaveFile(file, "no picture");
  EXPECT_FALSE(ImportPhoto("file://" + file).ok);
}

TEST_F(DesktopServices, AShareTakesAPictureOfTheScreenToTheClipboardWithItsText) {
  ClipboardShare share;
  const std::string picture = share.CaptureScreenshot();
  ASSERT_FALSE(picture.empty());
  EXPECT_TRUE(LoadFile(picture).value_or("").starts_with("\x89PNG"));

  share.OpenShareView("[5] wins", "Link: https://meja.example/app", picture);
  Advance(1s);
  // The title and the text are joined by a newline.
  EXPECT_EQ(platform().clipboard.text, "[5] wins\nLink: https://meja.example/app");
  EXPECT_EQ(platform().clipboard.picture, picture);
  EXPECT_TRUE(Sees(_txt("A picture of the screen goes with it.")));
  EXPECT_TRUE(Sees("[5] wins"));  // Shown as it is, not as markup.
  Shot("sheet-share-picture");
  Tap("PlatformSheet/BtnDone");
  Advance(1s);

  // Without a picture that can be read, the text alone is shared.
  share.OpenShareView("[7] wins", "text", dataFolder() + "/none.png");
  Advance(1s);
  EXPECT_EQ(platform().clipboard.text, "[7] wins\ntext");
  EXPECT_TRUE(Sees("[7] wins"));  // The sheet shows all that was copied.
  // The picture of the first share must not linger beside the text of the second.
  EXPECT_TRUE(platform().clipboard.picture.empty());
  EXPECT_FALSE(Sees(_txt("A picture of the screen goes with it.")));
}

TEST_F(DesktopServices, TheFileDialogCanBeCancelled) {
  FileDialogPhotoPicker picker;
  std::vector<bool> answers;
  picker.OpenImages({scope, [&](const PickedPhoto& photo) { answers.push_back(photo.ok); }});
  Advance(1s);
  // No answer may come while the dialog is still open. Escape then gives exactly one, which is not
  // ok.
  EXPECT_TRUE(answers.empty());
  StrikeEscape();
  Advance(1s);
  EXPECT_EQ(answers, std::vector{false});
  EXPECT_FALSE(IsShown("PhotoFileDialog"));
}

}  // namespace
}  // namespace meja
