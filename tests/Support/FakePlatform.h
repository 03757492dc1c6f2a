// Everything that a device provides, but for the network, in forms that a test reads and scripts.
// A fake records each call and answers only when the test tells it to.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Host/Io/AppConst.h"
#include "Host/Io/DeviceUtil.h"
#include "Host/Io/SecretStore.h"
#include "Host/Runtime/Client.h"
#include "Host/Runtime/Clock.h"
#include "Host/Sdk/Analytics.h"
#include "Host/Sdk/App.h"
#include "Host/Sdk/AppLauncher.h"
#include "Host/Sdk/Billing.h"
#include "Host/Sdk/Clipboard.h"
#include "Host/Sdk/PhotoPicker.h"
#include "Host/Sdk/Share.h"
#include "Host/Sdk/Social.h"
#include "Host/Sdk/VideoAds.h"
#include "Host/Sdk/WebView.h"

namespace meja {

// Starts on Wednesday 2024-05-15 at 12:00 in Jakarta and moves with the game's time.
struct FakeClock final : Clock {
  static constexpr int64_t kStart = 1'715'749'200;

  int64_t UnixMilliseconds() const override;
  int UtcOffset(int64_t) const override { return utcOffset; }

  int64_t offsetSeconds = 0;  // Moves the date without running any frames.
  int utcOffset = 7 * 3600;
};

struct FakeApp final : App {
  void Quit() override { ++quits; }
  bool OpenURL(const std::string& url) override;
  bool DownloadResource(const std::string& url, int64_t size) override;

  int quits = 0;
  bool hasBrowser = true;
  std::vector<std::string> openedUrls;  // Also those that no browser took.
  std::vector<std::pair<std::string, int64_t>> downloads;
  bool takesDownloads = false;
};

struct FakeClipboard final : Clipboard {
  void SetText(const std::string& copied) override {
    text = copied;
    picture.clear();
  }
  // Takes any file that exists as a picture.
  bool SetTextAndPicture(const std::string& copied, const std::string& file) override;

  std::string text;
  std::string picture;
};

struct FakeBilling final : Billing {
  struct Payment {
    PayChannel channel;
    Json order;
  };
  struct Query {
    PayChannel channel;
    std::vector<std::string> skus;
    Callback<> done;
  };

  void Init(PayChannel channel) override { inits.push_back(channel); }
  void UnInit(PayChannel channel) override { unInits.push_back(channel); }
  void Pay(PayChannel channel, const Json& order) override;
  void QueryProducts(PayChannel channel, const std::vector<std::string>& skus,
                     Callback<> done) override;
  std::string GetPrice(PayChannel channel, const std::string& sku) const override;

  using Billing::Report;
  // Ends the last payment, with a full receipt on success.
  void Finish(PaymentCode code);

  std::vector<PayChannel> inits;
  std::vector<PayChannel> unInits;
  std::vector<Payment> payments;
  std::vector<Query> queries;
  std::map<std::string, std::string> prices;  // By SKU.
};

struct FakeSocial final : Social {
  void LoginFacebook(Callback<const SocialLogin&> done) override;
  void LogoutFacebook() override { ++logouts; }
  void GetFBUserInfo(const std::string& query, Callback<const Json&> done) override;
  void FBShare(const std::string& link, Callback<bool> done) override;
  void OpenFacebook(const std::string& pageUrl) override { openedPages.push_back(pageUrl); }

  // Each of these answers the last call of its kind.
  Callback<const SocialLogin&> answerLogin;
  Callback<const Json&> answerQuery;
  Callback<bool> answerShare;

  int logins = 0;
  int logouts = 0;
  std::vector<std::string> queries;
  std::vector<std::string> sharedLinks;
  std::vector<std::string> openedPages;
};

struct FakeShare final : Share {
  struct Shared {
    std::string title;
    std::string text;
    std::string picture;
  };

  std::string CaptureScreenshot() override;
  void OpenShareView(const std::string& title, const std::string& text,
                     const std::string& picture) override;

  int screenshots = 0;

  std::vector<Shared> shared;
};

struct FakePhotoPicker final : PhotoPicker {
  void OpenImages(Callback<const PickedPhoto&> done) override { answer = std::move(done); }

  Callback<const PickedPhoto&> answer;
};

struct FakeWebView final : WebView {
  void OpenWebView(const std::string& url, Callback<> closed) override;
  using WebView::Report;

  std::vector<std::string> openedUrls;
  Callback<> close;
};

// A test comes back from the other app with AppGame's resume.
struct FakeAppLauncher final : AppLauncher {
  void OpenApplication(const std::string& appId) override { openedApps.push_back(appId); }

  std::vector<std::string> openedApps;
};

struct FakeVideoAds final : VideoAds {
  void InitVideoAds(Listener listener) override;
  void PlayVideoAds() override { ++plays; }
  void StopVideoAds() override { report = {}; }

  int inits = 0;
  int plays = 0;
  Listener report;
};

struct FakeAnalytics final : Analytics {
  void Record(const AnalyticsRecord& record) override { records.push_back(record); }
  std::vector<AnalyticsRecord> Of(AnalyticsRecord::Kind kind) const;
  std::vector<AnalyticsRecord> Named(std::string_view name) const;

  std::vector<AnalyticsRecord> records;
};

// The client owns the fakes. The language is that of the environment variable MEJA_LANG.
class FakePlatform {
 public:
  FakePlatform(Client& client, const std::string& dataFolder);

  AppConst& settings;
  DeviceFacts& device;
  FakeClock& clock;
  MemorySecretStore& secrets;
  FakeApp& app;
  FakeClipboard& clipboard;
  FakeBilling& billing;
  FakeSocial& social;
  FakeShare& share;
  FakePhotoPicker& photoPicker;
  FakeWebView& webView;
  FakeVideoAds& videoAds;
  FakeAppLauncher& appLauncher;
  FakeAnalytics& analytics;
};

}  // namespace meja
