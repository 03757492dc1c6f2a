#include "Host/Shell/Shell.h"

#include <fmt/core.h>

#include <cstdio>

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QScreen>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTimer>

#include "Host/Io/DeviceUtil.h"
#include "Host/Io/KeychainSecretStore.h"
#include "Host/Io/QtHttpTransport.h"
#include "Host/Io/QtSocketTransport.h"
#include "Host/Runtime/Clock.h"
#include "Host/Runtime/Random.h"
#include "Host/Runtime/Scheduler.h"
#include "Host/Scene/Internal/Stage.h"
#include "Host/Scene/ResourceManager.h"
#include "Host/Scene/Sound/Speakers.h"
#include "Host/Sdk/AppLauncher.h"
#include "Host/Sdk/Desktop/DesktopServices.h"
#include "Host/Shell/Display.h"
#include "Host/Shell/EndSignals.h"
#include "Host/Shell/Options.h"
#include "Host/Shell/WindowEvents.h"

namespace meja {
namespace {

constexpr int kBadInput = 2;
constexpr int kFrameMs = 16;
constexpr int kMinimisedFrameMs = 100;
constexpr QSize kSmallestWindow(480, 270);
// A locked keychain may wait for its password for ever.
constexpr double kKeychainPatience = 2;

std::string DataFolder(const std::string& setting) {
  const QString usual = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  return QDir(setting.empty() ? usual + "/meja" : ToQt(setting)).absolutePath().toStdString();
}

// Without a sound server the game is silent, as it should be, but the audio back-end warns about it
// at every start, some of it outside Qt's logging categories.
void WriteAllButAudioWarnings(QtMsgType type, const QMessageLogContext& context,
                              const QString& message) {
  const bool isAudio = QByteArrayView(context.category).startsWith("qt.multimedia") ||
                       message.startsWith("PulseAudioService:");
  if (isAudio && type != QtCriticalMsg && type != QtFatalMsg) return;
  std::fputs(qPrintable(qFormatLogMessage(type, context, message) + '\n'), stderr);
}

DeviceFacts ReadDeviceFacts() {
  const QScreen& screen = *QGuiApplication::primaryScreen();
  const QSize pixels = screen.size() * screen.devicePixelRatio();
  // A phone gives its model as its name. The host name would say more about the player.
  return {.name = "Desktop " + QSysInfo::currentCpuArchitecture().toStdString(),
          .osVersion = QSysInfo::prettyProductName().toStdString(),
          .screenWidth = pixels.width(),
          .screenHeight = pixels.height()};
}

void ProvideHost(Client& client, const AppConst& given) {
  AppConst& settings = client.Provide<AppConst>(std::make_shared<AppConst>(given));
  settings.dataFolder = DataFolder(settings.dataFolder);
  client.Provide<DeviceFacts>(std::make_shared<DeviceFacts>(ReadDeviceFacts()));
  client.Provide<Clock>(std::make_shared<SystemClock>());
  client.Provide<Random>(std::make_shared<Random>(QRandomGenerator::system()->generate64()));
  client.Provide<HttpTransport>(MakeQtHttpTransport());
  client.Provide<SocketTransport>(MakeQtSocketTransport());
  client.Provide<App>(std::make_shared<DesktopApp>());
  ProvideDesktopServices(client);
  resMgr().SetLanguage(settings.language);
  soundMgr().SetOutput(MakeSpeakers());
}

void ShowWindow(QQuickWindow& window) {
  window.setTitle(ToQt(Module<AppConst>().productName));
  window.setMinimumSize(kSmallestWindow);
  window.resize(window.size().boundedTo(window.screen()->availableSize()));
  // Whoever started it from a terminal learns that the window is up, and how to end it.
  QObject::connect(
      &window, &QQuickWindow::frameSwapped, &window,
      [] {
        fmt::print(
            "{} is running in its window. Close the window, or press Ctrl+C here, to stop.\n",
            Module<AppConst>().productName);
        std::fflush(stdout);
      },
      static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
  window.show();
}

// A frame in which nothing changes draws nothing. Frames go on while the window is minimised, since
// they keep the connection alive.
int RunFrames(const QWindow& window) {
  QElapsedTimer clock;
  QTimer frames;
  frames.callOnTimeout([&] {
    Scheduler& scheduler = Module<Scheduler>();
    scheduler.Frame(clock.nsecsElapsed() * 1e-9 - scheduler.time());
  });
  QObject::connect(&window, &QWindow::windowStateChanged, &frames, [&](Qt::WindowState state) {
    frames.setInterval(state == Qt::WindowMinimized ? kMinimisedFrameMs : kFrameMs);
  });
  frames.setTimerType(Qt::PreciseTimer);
  frames.start(kFrameMs);
  clock.start();
  return QGuiApplication::exec();
}

int RunClient(const AppConst& settings, const ShellHooks& hooks) {
  Client client;
  ProvideHost(client, settings);

  // The start replays the last login, so it first gives the keychain a moment to answer.
  Scope waiting;
  const auto start = [&] {
    waiting.Clear();
    hooks.start();
  };
  client.Provide<SecretStore>(
      MakeKeychainSecretStore(Module<AppConst>().dataFolder, {waiting, start}));
  waiting.After(kKeychainPatience, start);

  const auto watcher = WatchWindow(hooks);
  Module<AppLauncher>().SetVisitHooks(hooks.pause, hooks.resume);
  ShowWindow(Module<Stage>().window());
  const int code = RunFrames(Module<Stage>().window());
  if (Module<App>().IsGameInited()) hooks.destroy();
  return code;
}

}  // namespace

int RunShell(int argc, char** argv, std::span<const ProductChoice> products,
             const ShellHooks& hooks) {
  const Options options = ReadOptions({argv + std::min(argc, 1), argv + argc}, products);
  if (options.help) {
    fmt::print("{}", Usage(products));
    return EXIT_SUCCESS;
  }
  if (!options.error.empty()) {
    fmt::print(stderr, "meja: {}\n", options.error);
    return kBadInput;
  }

  qInstallMessageHandler(WriteAllButAudioWarnings);
  const auto application = OpenDisplay(argc, argv);
  ExitEventLoopOnSignals();
  ChooseRenderer();
  return RunClient(options.settings, hooks);
}

}  // namespace meja
