/*
 * Runs one client in-process for a test and drives it by hand: time passes only through Frame, and
 * input goes in as mouse and key events on the test window. SetUp makes a data folder and starts a
 * client, held whole in run_, which RestartClient throws away and builds anew on the same folder.
 * Lookups go through FindShown, so a path resolves only to what is on screen. Qt warnings and
 * logged faults become test failures from whichever call they occur in.
 */
#include "Support/ClientTest.h"

#include <QDir>
#include <QTemporaryDir>

#include "Controller/BaseCtrl.h"
#include "Features.h"
#include "Host/Io/HttpTransport.h"
#include "Host/Io/SocketTransport.h"
#include "Host/Runtime/Log.h"
#include "Host/Runtime/Scheduler.h"
#include "Host/Scene/Internal/Stage.h"
#include "Host/Scene/Internal/TouchArea.h"
#include "Host/Scene/Markup.h"
#include "Support/FakePlatform.h"
#include "Support/Layout.h"
#include "Support/Window.h"
#include "standin/Core/Wording.h"

namespace meja {
namespace {

// Seconds of game time per frame.
constexpr double kFrameStep = 0.02;

struct NoHttp final : HttpTransport {
  void Post(const std::string& url, const WebForm&, Done done) override { Get(url, done); }
  void Get(const std::string&, Done done) override {
    // The failure comes from a scheduled task and not from inside the call, so a caller has
    // finished its own step before it hears of it.
    scope.After(0, [done] { done({.error = "the network is down"}); });
  }
  Scope scope;
};

struct NoSocket final : SocketTransport {
  void Connect(const std::string&, int, Events events) override { scope.After(0, events.failed); }
  void Send(std::string_view) override {}
  // Clearing the scope drops a failure still pending from Connect, so a closed socket reports
  // nothing.
  void Close() override { scope.Clear(); }
  Scope scope;
};

void FailOnQtWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
  // Debug and info messages are only printed; each other type, from a warning upwards, fails the
  // test.
  if (type == QtDebugMsg || type == QtInfoMsg) {
    std::fprintf(stderr, "%s\n", qPrintable(message));
  } else {
    ADD_FAILURE() << "Qt warns: " << message.toStdString();
  }
}

// For "AlertBox/BtnSubmit" it looks for a shown item named "AlertBox", then for "BtnSubmit"
// beneath it. When that one is missing or hidden, the search goes on with the next item of the
// same name. The node is empty when nothing matches.
Node FindShown(std::string_view path) {
  const std::size_t slash = path.find('/');
  const QString name = ToQt(path.substr(0, slash));
  for (QQuickItem* item : window::ShownItems()) {
    if (item->objectName() != name) continue;
    const Node first = Module<Stage>().NodeOf(item);
    const Node found = slash == path.npos ? first : first.Find(path.substr(slash + 1));
    if (found.IsShown()) return found;
  }
  return {};
}

// The areas through which a tap counts as the widget's: its own, or else its button's.
std::vector<QPointer<TouchArea>> TouchAreasOf(QQuickItem* widget) {
  // The pointers turn null when an area is deleted, as a tap's own handler may do, so counting
  // afterwards does not touch a dead object.
  std::vector<QPointer<TouchArea>> areas;
  for (TouchArea* area : widget->findChildren<TouchArea*>()) areas.emplace_back(area);
  // Parents are climbed only when the widget holds no area beneath it, and the climb stops at the
  // nearest one found.
  for (QQuickItem* item = widget; item && areas.empty(); item = item->parentItem()) {
    if (TouchArea* area = TouchArea::Of(item)) areas.emplace_back(area);
  }
  return areas;
}

}  // namespace

// Everything that lives and dies with one client. The platform is built on the client, so the
// client must stay declared before it and is destroyed after it.
struct ClientTest::Run {
  explicit Run(const std::string& dataFolder) : platform(client, dataFolder) {}

  Client client;
  FakePlatform platform;
  GameTimeDriver animations;
  Vec2 finger;
};

// Defined here because the unique_ptr needs the complete Run, which the header only declares.
ClientTest::ClientTest() = default;
ClientTest::~ClientTest() = default;

void ClientTest::SetUp() {
  QTemporaryDir folder;
  // The QTemporaryDir object ends with SetUp, but the folder must outlast it and each restart;
  // TearDown removes it.
  folder.setAutoRemove(false);
  dataFolder_ = folder.path().toStdString();
  qInstallMessageHandler(FailOnQtWarning);
  StartClient();
}

void ClientTest::TearDown() {
  // The client stops while the message handler is still installed, so a warning during its
  // shutdown also fails the test.
  StopClient();
  qInstallMessageHandler(nullptr);
  QDir(ToQt(dataFolder_)).removeRecursively();
}

void ClientTest::StartClient() {
  run_ = std::make_unique<Run>(dataFolder_);
  // The lines go to the fixture and not to the run, so they add up across restarts. A fault both
  // fails the test and is kept among the errors.
  Module<Log>().SetSink([this](Log::Level level, std::string_view line) {
    if (level == Log::Level::Fault) ADD_FAILURE() << "Fault: " << line;
    (level == Log::Level::Debug ? debugLines_ : errors_).emplace_back(line);
  });
  resMgr().SetLanguage(platform().settings.language);
  // A virtual call, made from SetUp and not from the constructor, so that a derived fixture's
  // override is reached.
  ProvideTransports(run_->client);
  RegisterFeatures();
  window::Show();
}

void ClientTest::StopClient() {
  run_.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ClientTest::RestartClient() {
  StopClient();
  StartClient();
}

void ClientTest::ProvideTransports(Client& client) {
  client.Provide<HttpTransport>(std::make_shared<NoHttp>());
  client.Provide<SocketTransport>(std::make_shared<NoSocket>());
}

FakePlatform& ClientTest::platform() { return run_->platform; }
const std::string& ClientTest::dataFolder() const { return dataFolder_; }

void ClientTest::DismissAlert() {
  Tap("AlertBox/BtnSubmit");
  Advance(500ms);
}

void ClientTest::SeeReward() {
  // Without this first wait, the second would succeed at once, before the pop-up has appeared.
  AdvanceUntil([&] { return IsShown("RewardEffectView"); });
  AdvanceUntil([&] { return !IsShown("RewardEffectView"); });
}

FakeVideoAds& ClientTest::videos() { return platform().videoAds; }

void ClientTest::WatchVideo() {
  Advance(100ms);
  videos().report(VideoAdEvent::Ready, "test");
  Advance(100ms);
  videos().report(VideoAdEvent::Watched, "test");
  Advance(500ms);
}

std::string ClientTest::Served(std::string_view english) {
  return standin::Reword(english, platform().settings.language);
}

void ClientTest::Frame() {
  QCoreApplication::sendPostedEvents();
  Module<Scheduler>().Frame(kFrameStep);
  run_->animations.advance();
  // No event loop runs here, and Qt holds back deferred deletions unless they are asked for by
  // type.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ClientTest::Advance(Duration time) {
  // 500ms gives 25 frames, and less than 10ms gives none. Rounding keeps a quotient just below a
  // whole number from losing a frame.
  for (auto frames = std::lround(time.count() / kFrameStep); frames > 0; --frames) Frame();
}

bool ClientTest::AdvanceUntil(const std::function<bool()>& condition, Duration limit) {
  // The condition is tested before the clock, so one that already holds costs no frame, and one
  // that comes true on the last frame still counts.
  for (const double end = GameTime() + limit.count(); !condition(); Frame()) {
    if (GameTime() < end) continue;
    ADD_FAILURE() << "Still waiting after " << limit.count() << " seconds";
    return false;
  }
  return true;
}

double ClientTest::SecondsUntil(const std::function<bool()>& condition, double limit) {
  double seconds = 0;
  while (!condition() && seconds < limit) {
    Frame();
    seconds += kFrameStep;
  }
  return seconds;
}

ClientTest::Motion ClientTest::Follow(const std::function<double()>& value, double seconds) {
  double last = value(), lowest = last, highest = last, still = 0, longestStill = 0;
  for (const double end = GameTime() + seconds; GameTime() < end;) {
    Advance(100ms);
    const double now = value();
    // From 5, the samples 5, 5, 7 give still times of 0.1, 0.2 and 0, so longestStill is 0.2 and
    // range is 2. The comparison is exact: the slightest change ends the stillness.
    still = now == last ? still + 0.1 : 0;
    longestStill = std::max(longestStill, still);
    lowest = std::min(lowest, now);
    highest = std::max(highest, now);
    last = now;
  }
  return {.range = highest - lowest, .longestStill = longestStill};
}

Node ClientTest::Widget(std::string_view path) {
  const Node widget = FindShown(path);
  if (!widget) ADD_FAILURE() << '"' << path << "\" is not shown";
  return widget;
}

bool ClientTest::IsShown(std::string_view path) { return static_cast<bool>(FindShown(path)); }

std::string ClientTest::Label(std::string_view path) { return StripMarkup(Widget(path).Label()); }

bool ClientTest::Sees(std::string_view markup) {
  // Both sides lose their markup, so a text matches however its caption is coloured or split by
  // tags.
  const std::string text = StripMarkup(markup);
  return std::ranges::any_of(window::ShownItems(), [&](const QQuickItem* item) {
    if (!item->inherits("QQuickText")) return false;
    const std::string caption = item->property("caption").toString().toStdString();
    return StripMarkup(caption).find(text) != std::string::npos;
  });
}

void ClientTest::Shot(std::string_view name) {
  window::Settle();
  for (const std::string& text : window::ClippedTexts()) {
    ADD_FAILURE() << "Cut off in " << name << ": " << text;
  }
  for (const std::string& fault : window::LayoutFaults()) {
    ADD_FAILURE() << "Laid out badly in " << name << ": " << fault;
  }
  for (const std::string& text : window::UntranslatedTexts()) {
    ADD_FAILURE() << "Untranslated in " << name << ": " << text;
  }
  for (const std::string& picture : window::FallbackPictures()) {
    ADD_FAILURE() << "A fallback picture in " << name << ": " << picture;
  }
  const QString folder = qEnvironmentVariable("MEJA_SHOTS");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  // With MEJA_LANG set to "th", a shot named "Lobby" is saved as "Lobby-th.png".
  const QString file = ToQt(name) + '-' + qEnvironmentVariable("MEJA_LANG", "en") + ".png";
  EXPECT_TRUE(window::SavePicture(QDir(folder).filePath(file)));
}

void ClientTest::Tap(std::string_view path) {
  if (const Node widget = Widget(path)) Tap(widget);
}

void ClientTest::Tap(Node widget) {
  // Read before the tap, which may close the view and destroy the widget.
  const std::string name = widget.Name();
  if (!TryTap(widget)) ADD_FAILURE() << "A tap does not reach \"" << name << '"';
}

bool ClientTest::TryTap(Node widget) {
  if (!widget) return false;
  window::Settle();
  const auto areas = TouchAreasOf(widget.state()->item);
  // Delivery is judged by the areas' counters: if something covers the widget, the tap lands there
  // and the sum stays the same.
  const auto countTaps = [&] {
    int taps = 0;
    for (const auto& area : areas) taps += area ? area->tapCount() : 0;
    return taps;
  };
  const int before = countTaps();
  TapAt(widget.Position());
  return countTaps() > before;
}

void ClientTest::TapAt(Vec2 world) {
  Press(world);
  Release();
}

// The finger's place is remembered, so that Release happens where the last press or slide left it.
void ClientTest::Press(Vec2 world) {
  window::Settle();
  window::Mouse(QEvent::MouseButtonPress, run_->finger = world);
}

void ClientTest::SlideTo(Vec2 world) { window::Mouse(QEvent::MouseMove, run_->finger = world); }
void ClientTest::Release() { window::Mouse(QEvent::MouseButtonRelease, run_->finger); }

void ClientTest::Drag(std::string_view path, Vec2 distance) {
  constexpr int kSteps = 20;
  window::Settle();
  // Taken once, before the press, because the widget may move along with the list. A distance of
  // 200 goes in 20 steps of 10, one per frame, or 0.4 seconds.
  const Vec2 start = Widget(path).Position();
  Press(start);
  for (int step = 1; step <= kSteps; ++step) {
    Frame();
    SlideTo(start + distance * (1.0 * step / kSteps));
  }
  Advance(200ms);  // The finger rests, so that the list does not fly on.
  Release();
  Advance(600ms);
  window::Settle();
}

void ClientTest::EndMovement(Node list) {
  ASSERT_TRUE(list);
  QMetaObject::invokeMethod(list.state()->item, "movementEnded");
}

void ClientTest::Type(std::string_view path, std::string_view text) {
  window::Settle();
  const Node field = Widget(path);
  TapAt(field.Position());
  // A tap caught by something else leaves the focus elsewhere, and the text would go there.
  ASSERT_TRUE(field && field.state()->item->hasActiveFocus()) << path << " takes no text";
  window::TypeText(text);
}

void ClientTest::Submit(std::string_view path, std::string_view text) {
  Type(path, text);
  window::PressEnter();
  window::Settle();
}

// Calls the escape handling directly; no key event passes through the window.
void ClientTest::Back() { BaseCtrl::DoEscape(); }

void ClientTest::ExpectTapOpens(std::string_view path, std::string_view view) {
  Tap(path);
  Advance(500ms);
  EXPECT_TRUE(IsShown(view)) << path;
  Back();
  Advance(500ms);
  EXPECT_FALSE(IsShown(view)) << path;
}

}  // namespace meja
