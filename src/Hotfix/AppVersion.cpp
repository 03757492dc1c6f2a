/*
 * Asks the server for an update at start, and lets the game begin once that is settled. OnVersion
 * shows the boot view and calls DoCheck; Checking reads the answer and goes on to OnReady, to
 * Download, or to a box that leads to Optional or Forced. OnReady is the one way into the game.
 * The steps after Checking read update_, so it must hold a value before they run.
 */
#include "Hotfix/AppVersion.h"

#include "Common/ClientVersion.h"
#include "Common/Functions.h"
#include "Common/LogEvent.h"
#include "Host/Io/AppConst.h"
#include "Host/Io/DeviceUtil.h"
#include "Host/Io/WebAddress.h"
#include "Host/Runtime/Client.h"
#include "Host/Runtime/Clock.h"
#include "Host/Scene/Markup.h"
#include "Host/Scene/ViewManager.h"
#include "Host/Sdk/Analytics.h"
#include "Host/Sdk/App.h"
#include "Host/Sdk/Clipboard.h"
#include "Hotfix/HotfixBoxes.h"
#include "Hotfix/HttpSender.h"
#include "Http/Answer.h"

namespace meja {
namespace {

// A type other than these two is neither a store update nor silent: the player is asked first, and
// Download follows.
constexpr int kStoreUpdate = 1;
constexpr int kResourceUpdate = 2;

}  // namespace

void AppVersion::OnVersion(std::function<void()> start) {
  start_ = std::move(start);
  view_ = viewMgr().Create<BootView>(Layer::Login);
  view_.lbName.SetLabel(Module<AppConst>().productName);
  view_.lbVersion.SetLabel(VersionName());
  view_.btnRetry.AddClick(life_, [this] { DoCheck(); });
  DoCheck();
}

bool AppVersion::UpdateVersion() const {
  // False without an update, for one that is not from a store, and when the address could not be
  // opened.
  return update_ && update_->isFromStore && Module<App>().OpenURL(update_->url);
}

// Where no browser starts, the player learns where the update is, and has its address copied.
void AppVersion::OpenStorePage(std::function<void()> then) {
  // Goes straight on when the page opened, and also when the address is no web address, as there
  // is then nothing useful to show or copy.
  if (UpdateVersion() || !IsWebAddress(update_->url)) return then();
  Module<Clipboard>().SetText(update_->url);
  const std::string message =
      Format("%s\n%s\n[FFD966]%s[-]", _txt("No browser started"),
             _txt("Open this address in a browser. It is copied to the clipboard."),
             EscapeMarkup(update_->url));
  Module<HotfixPromptBox>().CreateCustomConfirm({.message = message, .right = _txt("确定")}, {},
                                                std::move(then));
}

std::string AppVersion::VersionName() {
  // A versionName of "1.2" and a client version of 30 give "V1.2.30".
  return Format("V%s.%d", Module<AppConst>().versionName, kClientVersion);
}

std::optional<AppVersion::Update> AppVersion::ReadUpdate(const Json& list) {
  if (!list.IsObject()) return std::nullopt;
  const int type = list["type"].Int();
  // On Wi-Fi a resource update is silent whatever showtips says. Elsewhere a showtips of 1 makes
  // the player be asked. A store update is never silent.
  const bool needsNoAsking = list["showtips"].Int() == 0 || Module<DeviceUtil>().IsWifi();
  return Update{.isFromStore = type == kStoreUpdate,
                .isSilent = type == kResourceUpdate && needsNoAsking,
                .isForced = list["enforce"].Bool(),
                .url = list["url"].Text(),
                .size = list["size"].Int64()};
}

void AppVersion::DoCheck() {
  view_.root.Set("stopped", false);
  askedAt_ = Module<Clock>().UnixMilliseconds();
  HttpSender::CheckVersion({life_, [this](const Json& answer) { Checking(answer); }});
}

void AppVersion::Checking(const Json& answer) {
  // Comes before the answer is judged, so a failed check is timed as well.
  ReportDuration();
  if (!IsOk(answer)) {
    // A refusal may come with no message at all. A network error has its own box.
    if (CodeOf(answer) != kTransportFailure) view_.root.Set("stopped", true);
    return;
  }
  // The answer can only switch debugging on; a 0 leaves the setting as it was.
  if (answer["debug"].Int(1) != 0) Module<AppConst>().isDebug = true;
  log("version:", answer["appid"].Text(), answer["version"].Text(), kClientVersion);

  update_ = ReadUpdate(answer["list"]);
  if (!update_) return OnReady();
  // Tested before isForced, so even a forced update shows no box here when it is silent.
  if (update_->isSilent) return Download();

  const UpgradeBox::Texts texts = UpgradeBox::GetArgs(answer);
  if (update_->isForced) {
    Module<UpgradeBox>().ShowAlert(texts, [this] { Forced(); });
  } else {
    Module<UpgradeBox>().ShowConfirm(
        texts, [this] { Optional(); }, [this] { OnReady(); });
  }
}

void AppVersion::ReportDuration() {
  // Taking the time out of askedAt_ makes each check report at most once. Asked at 1000 and
  // answered at 1250, it reports 250.
  if (const auto askedAt = std::exchange(askedAt_, std::nullopt)) {
    const int64_t elapsed = Module<Clock>().UnixMilliseconds() - *askedAt;
    Module<Analytics>().LogEvent(LogEvent::LoginTime_CheckUpdate, static_cast<double>(elapsed));
  }
}

void AppVersion::Optional() {
  if (!update_->isFromStore) return Download();
  // The game starts after the store page, whether or not the player updates there.
  OpenStorePage([this] { OnReady(); });
}

void AppVersion::Forced() {
  if (!update_->isFromStore) return Download();
  // The box comes back for as long as the server lists the update.
  OpenStorePage([this] { DoCheck(); });
}

void AppVersion::Download() {
  // Once the download is accepted, nothing more happens here and the game is not started. The
  // boxes below are for a refusal: a forced update leaves only quitting, an optional one goes on
  // to the game.
  if (Module<App>().DownloadResource(update_->url, update_->size)) return;
  auto& box = Module<HotfixPromptBox>();
  if (update_->isForced) {
    box.CreateCustomConfirm({.message = _txt("This update is required, but cannot be installed on "
                                             "this device. Please get the latest version."),
                             .right = _txt("退出游戏")},
                            {}, [] { Module<App>().Quit(); });
  } else {
    box.ShowAlert(
        _txt("This update cannot be installed on this device. You can play on without it."),
        [this] { OnReady(); });
  }
}

void AppVersion::OnReady() {
  // An empty start_ means that the game has already begun, so a second call does nothing.
  if (!start_) return;
  viewMgr().CloseView(view_.root, true);
  Module<App>().OnGameInited();
  // Empties start_ before running it, so a call that comes back to OnReady meanwhile cannot start
  // the game twice. OnGameInited comes first because the shell's other hooks wait for it.
  std::exchange(start_, {})();
}

}  // namespace meja
