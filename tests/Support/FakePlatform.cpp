#include "Support/FakePlatform.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "Host/Io/Files.h"
#include "Host/Runtime/Random.h"
#include "Host/Runtime/Scheduler.h"
#include "Host/Sdk/SimulatedReceipt.h"

namespace meja {
namespace {

// Fixed, so that a test draws the same random numbers on each run.
constexpr uint64_t kSeed = 1;

// Registers the fake under its service's type but returns it as the fake's own type, so that tests
// reach its recorded fields.
template <class Service, class Fake>
Fake& Install(Client& client) {
  return client.Provide<Service>(std::make_shared<Fake>());
}

}  // namespace

int64_t FakeClock::UnixMilliseconds() const {
  // Seconds become milliseconds before the game time is added: with an offset of 60 and a game
  // time of 1.5 this gives 1'715'749'261'500. Rounding keeps a product just below a whole
  // millisecond from losing one.
  return (kStart + offsetSeconds) * 1000 + std::llround(GameTime() * 1000);
}

bool FakeApp::DownloadResource(const std::string& url, int64_t size) {
  downloads.emplace_back(url, size);
  return takesDownloads;
}

void FakeBilling::Pay(PayChannel channel, const Json& order) {
  payments.push_back({channel, order});
}

void FakeBilling::QueryProducts(PayChannel channel, const std::vector<std::string>& skus,
                                Callback<> done) {
  queries.push_back({channel, skus, std::move(done)});
}

std::string FakeBilling::GetPrice(PayChannel, const std::string& sku) const {
  // A lookup with operator[] would add unknown SKUs, and this const method could not call it.
  const auto found = prices.find(sku);
  return found == prices.end() ? "" : found->second;
}

void FakeBilling::Finish(PaymentCode code) {
  // With no payment yet, size() - 1 wraps round and at() throws. The entry is copied because a new
  // Pay during Report may reallocate the vector. It also stays in the list, so a second Finish
  // reports the same payment again.
  const Payment last = payments.at(payments.size() - 1);
  Report(last.channel, SimulatedReceipt(last.channel, last.order, code));
}

void FakeSocial::LoginFacebook(Callback<const SocialLogin&> done) {
  ++logins;
  // A second login before the answer replaces the first callback, which can then no longer be
  // answered.
  answerLogin = std::move(done);
}

void FakeSocial::GetFBUserInfo(const std::string& query, Callback<const Json&> done) {
  queries.push_back(query);
  answerQuery = std::move(done);
}

bool FakeApp::OpenURL(const std::string& url) {
  openedUrls.push_back(url);
  return hasBrowser;
}

void FakeSocial::FBShare(const std::string& link, Callback<bool> done) {
  sharedLinks.push_back(link);
  answerShare = std::move(done);
}

bool FakeClipboard::SetTextAndPicture(const std::string& copied, const std::string& file) {
  // Checked first, so that a failure leaves the earlier text and picture in place.
  if (!LoadFile(file)) return false;
  text = copied;
  picture = file;
  return true;
}

std::string FakeShare::CaptureScreenshot() {
  // Counts from 1, so the first name is "screenshot-1.png". No file is written.
  return "screenshot-" + std::to_string(++screenshots) + ".png";
}

void FakeShare::OpenShareView(const std::string& title, const std::string& text,
                              const std::string& picture) {
  shared.push_back({title, text, picture});
}

void FakeWebView::OpenWebView(const std::string& url, Callback<> closed) {
  openedUrls.push_back(url);
  close = std::move(closed);
}

void FakeVideoAds::InitVideoAds(Listener listener) {
  ++inits;
  report = std::move(listener);
}

std::vector<AnalyticsRecord> FakeAnalytics::Of(AnalyticsRecord::Kind kind) const {
  std::vector<AnalyticsRecord> found;
  // Copies in recorded order, so the result stays valid while more records arrive.
  std::ranges::copy_if(records, std::back_inserter(found),
                       [kind](const AnalyticsRecord& record) { return record.kind == kind; });
  return found;
}

std::vector<AnalyticsRecord> FakeAnalytics::Named(std::string_view name) const {
  std::vector<AnalyticsRecord> found;
  std::ranges::copy_if(records, std::back_inserter(found),
                       [name](const AnalyticsRecord& record) { return record.name == name; });
  return found;
}

FakePlatform::FakePlatform(Client& client, const std::string& dataFolder)
    : settings(client.Get<AppConst>()),
      device(client.Get<DeviceFacts>()),
      clock(Install<Clock, FakeClock>(client)),
      secrets(Install<SecretStore, MemorySecretStore>(client)),
      app(Install<App, FakeApp>(client)),
      clipboard(Install<Clipboard, FakeClipboard>(client)),
      billing(Install<Billing, FakeBilling>(client)),
      social(Install<Social, FakeSocial>(client)),
      share(Install<Share, FakeShare>(client)),
      photoPicker(Install<PhotoPicker, FakePhotoPicker>(client)),
      webView(Install<WebView, FakeWebView>(client)),
      videoAds(Install<VideoAds, FakeVideoAds>(client)),
      appLauncher(Install<AppLauncher, FakeAppLauncher>(client)),
      analytics(Install<Analytics, FakeAnalytics>(client)) {
  // Replaces the client's random source with the seeded one.
  client.Provide<Random>(std::make_shared<Random>(kSeed));

  settings.httpUrl = "http://meja.test/api";
  settings.packageId = "1301";
  settings.dataFolder = dataFolder;
  settings.customerServicePhone = "021-555-0100";
  settings.customerServiceLineId = "@meja";
  // When the variable is unset, the language already in the settings stays.
  if (const char* language = std::getenv("MEJA_LANG")) settings.language = language;

  // Assigns the whole struct, so fields not named here go back to their defaults.
  device = {
      .name = "Test device", .osVersion = "Test OS 1", .screenWidth = 1280, .screenHeight = 720};
}

}  // namespace meja
