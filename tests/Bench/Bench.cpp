// meja-bench [MEASURE...]: runs the other programs and prints each figure beside its floor and its
// target. docs/performance.md has the method.
#include <fmt/core.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThread>
#include <optional>

#include "Measure.h"
#include "Program.h"

namespace meja::bench {
namespace {

constexpr int kStarts = 9;
constexpr int kRepeats = 3;
constexpr int kSettleSeconds = 2;
constexpr int kRestSeconds = 15;
constexpr int kPlaySeconds = 10;

struct Line {
  std::string name;
  std::string unit;
  double figure = 0;
  std::optional<double> floor = {};
  double target = 0;
  bool isTargetARatio = false;
};

void PrintRow(const auto&... cells) {
  fmt::print("{:<52}{:>10}{:>10}{:>7}{:>9}  {}\n", cells...);
  std::fflush(stdout);
}

void Print(const Line& line) {
  const auto amount = [&](double value) { return fmt::format("{:.1f} {}", value, line.unit); };
  const double ratio = line.figure / line.floor.value_or(1);
  PrintRow(line.name, amount(line.figure), line.floor ? amount(*line.floor) : "-",
           line.floor ? fmt::format("{:.2f}", ratio) : "-",
           fmt::format("{} {}", line.target, line.isTargetARatio ? "x" : line.unit),
           (line.isTargetARatio ? ratio : line.figure) <= line.target ? "holds" : "MISSED");
}

// The experience of a player at the third level, for whom no game of the lobby is locked.
constexpr const char* kThirdLevel = "40";

// A stand-in, and a new data folder. The player is the stand-in's seasoned one, rich and at VIP 5,
// at the third level, so that the lobby opens every table.
class Service {
 public:
  explicit Service(const QStringList& options = {})
      : standin_("meja-standin",
                 QStringList{"--write-config", settings_, "--rich", "--experience", kThirdLevel} +
                     options) {
    standin_.AwaitLine("ready");
  }

  Program StartClient() const {
    return {
        "meja", {"--config", settings_, "--data", folder_.filePath("data")}, Program::Probe::With};
  }

 private:
  QTemporaryDir folder_;
  QString settings_ = folder_.filePath("settings.json");
  Program standin_;
};

Program StartEmptyWindow() { return {"meja-floor", {}, Program::Probe::With}; }

double PlayScene(const QString& name) {
  return Program("meja-scenes", {"--gtest_filter=" + name}).Figure();
}

// The scenes of one parameterised test, by their parameter's name.
QStringList ListScenes(const QString& test) {
  const QString list =
      Program("meja-scenes", {"--gtest_filter=*" + test + "*", "--gtest_list_tests"}).Finish();
  QStringList names;
  for (const QString& word : list.simplified().split(' ')) {
    if (word.contains('/') && !word.contains('.')) names.push_back(word);
  }
  if (names.isEmpty()) throw std::runtime_error("no scene is listed for " + test.toStdString());
  return names;
}

// Each scene has a process of its own, so that none profits from another; the slowest median.
Line Slowest(const QString& test, std::string what, double target) {
  Line slowest{.unit = "ms", .target = target};
  for (const QString& word : ListScenes(test)) {
    std::vector<double> times;
    for (int i = 0; i < kRepeats; ++i) times.push_back(PlayScene("*." + word));
    if (Median(times) <= slowest.figure) continue;
    slowest.figure = Median(times);
    slowest.name = what + word.section('/', 1).toStdString();
  }
  return slowest;
}

void EnterLobby(Program& client) {
  client.Await("BtnGuest");
  client.Tap("BtnGuest");
  client.Await("BtnStore");
  do {
    QThread::sleep(kSettleSeconds);
  } while (client.TryTap("BtnClose"));
}

template <class Start>
double TimeToDraw(Start start, const QByteArray& widget) {
  QElapsedTimer clock;
  clock.start();
  Program program = start();
  program.Await(widget);
  return clock.nsecsElapsed() * 1e-6;
}

// A figure and its floor take turns, so that both meet the same load.
Line MeasureStart() {
  std::vector<double> figures, floors;
  const Service service;
  for (int i = 0; i < kStarts; ++i) {
    floors.push_back(TimeToDraw(StartEmptyWindow, "Empty"));
    figures.push_back(TimeToDraw([&] { return service.StartClient(); }, "BtnGuest"));
  }
  return {"start to the login screen", "ms", Median(figures), Median(floors), 2.5, true};
}

Line MeasureFrame() {
  std::vector<double> figures, floors;
  for (int i = 0; i < kRepeats; ++i) {
    floors.push_back(Program("meja-floor", {"chips"}).Figure());
    figures.push_back(PlayScene("Table.ChipsInFlight"));
  }
  return {
      "frame with 600 chips, 95th percentile", "ms", Median(figures), Median(floors), 1.6, true};
}

Line MeasureHallFrame() {
  std::vector<double> figures, floors;
  for (int i = 0; i < kRepeats; ++i) {
    floors.push_back(Program("meja-floor", {"chips", "hall"}).Figure());
    figures.push_back(PlayScene("Table.HallLegs"));
  }
  return {"hall's result legs with 2,000 chips, 95th percentile",
          "ms",
          Median(figures),
          Median(floors),
          1.6,
          true};
}

Line MeasureSlotFrame() {
  std::vector<double> figures, floors;
  for (int i = 0; i < kRepeats; ++i) {
    floors.push_back(Program("meja-floor", {"chips", "slot"}).Figure());
    figures.push_back(PlayScene("Table.SlotSpin"));
  }
  return {
      "slot spin and win show, 95th percentile", "ms", Median(figures), Median(floors), 1.6, true};
}

Line MeasureTap() { return Slowest("FirstTap", "slowest tap to its table: ", 150); }

Line MeasureDialogs() { return Slowest("FirstOpening", "slowest first opening: ", 50); }

// A scene that reports its frames and the most images that moved in them, beside as many bare
// images in flight.
Line MeasureBusiest(const QString& scene, std::string name) {
  std::vector<double> figures, floors;
  for (int i = 0; i < kRepeats; ++i) {
    Program played("meja-scenes", {"--gtest_filter=Table." + scene});
    figures.push_back(played.Figure("frame"));
    const QString images = QString::number(played.Figure("images"));
    floors.push_back(Program("meja-floor", {"chips", images}).Figure());
  }
  return {std::move(name), "ms", Median(figures), Median(floors), 1.6, true};
}

Line MeasureDiceFrame() {
  return MeasureBusiest("DicePayout", "frame of a sic-bo payout, 95th percentile");
}

Line MeasureGapleFrame() {
  return MeasureBusiest("GapleChain", "frame of a long Gaple chain, 95th percentile");
}

// Every table of the lobby, each opened with a tap on its button, which turns the pages to it.
constexpr const char* kTableButtons[] = {"Game_3",  "Game_7",  "Game_8",  "Game_9",  "Game_10",
                                         "Game_11", "Game_12", "Game_13", "Game_14", "Game_15",
                                         "Game_17", "Game_21", "Game_22"};

// Susun's first tap shows its guide, whose play button goes on to the table.
void EnterTable(Program& client, const QByteArray& button) {
  for (int turns = 0; !client.TryTap(button); ++turns) {
    if (turns == 3) throw std::runtime_error("the lobby does not show " + button.toStdString());
    client.Tap("BtnRight");
    QThread::sleep(1);
  }
  if (button == "Game_12") {
    client.Await("SusunGuideView");
    client.Tap("Btn");
  }
  client.Await("PropLayer");
}

Line MeasureMemory() {
  Program empty = StartEmptyWindow();
  empty.Await("Empty");
  Line heaviest{.unit = "MB", .floor = empty.ResidentMegabytes(), .target = 100};
  for (const char* button : kTableButtons) {
    const Service service;
    Program client = service.StartClient();
    EnterLobby(client);
    EnterTable(client, button);
    QThread::sleep(kPlaySeconds);
    fmt::print(stderr, "  {}: {:.1f} MB ({} MB)\n", button, client.ResidentMegabytes(),
               client.ResidentParts());
    if (client.ResidentMegabytes() <= heaviest.figure) continue;
    heaviest.figure = client.ResidentMegabytes();
    heaviest.name = fmt::format("resident memory at the heaviest table: {}", button);
  }
  return heaviest;
}

Line MeasureGrowth() {
  return {"memory growth over 200 table visits", "%", PlayScene("Table.Visits"), {}, 2};
}

// The lobby has small animations every few seconds. The figure is the mean over all the still
// time; the mean over the seconds in which no frame was drawn stands beside it.
Line MeasureRest() {
  const Service service;
  Program client = service.StartClient();
  EnterLobby(client);
  client.HasDrawnMeanwhile();
  std::vector<double> all, still;
  for (int i = 0; i < kRestSeconds; ++i) {
    const double before = client.ProcessorSeconds();
    QThread::sleep(1);
    all.push_back((client.ProcessorSeconds() - before) * 100);
    if (!client.HasDrawnMeanwhile()) still.push_back(all.back());
  }
  const std::string frameless =
      still.empty() ? "no second without a frame"
                    : fmt::format("{:.1f} % over {} s without a frame", Mean(still), still.size());
  return {fmt::format("processor in a still lobby ({})", frameless), "%", Mean(all), {}, 2};
}

// A QiuQiu table of the stand-in's, whose bots play hand after hand; the player folds at his first
// turn, so that a hand does not wait for his time to run out. A round's show ends when, after a
// seat's win has shown, the table is cleared of its tiles. At its usual pace the stand-in deals the
// next hand a second later, and its deal would fall within the measure; here it rests longer, and
// the figure is the processor over the first seconds of each rest, over several rounds, with no
// look at the window meanwhile.
Line MeasureTableRest() {
  constexpr int kRounds = 5;
  constexpr int kRestSeconds = 5;
  constexpr const char* kStandInRest = "6";
  constexpr int kLookMilliseconds = 100;
  constexpr qint64 kRoundAtMostMilliseconds = 120'000;
  const Service service({"--rest", kStandInRest});
  Program client = service.StartClient();
  EnterLobby(client);
  EnterTable(client, "Game_8");
  const auto awaitCleared = [&] {
    QElapsedTimer clock;
    clock.start();
    while (client.IsShown("QiuQiuCard")) {
      if (clock.elapsed() > kRoundAtMostMilliseconds) {
        throw std::runtime_error("the table is never cleared");
      }
      QThread::msleep(kLookMilliseconds);
    }
  };
  const auto awaitResult = [&] {
    QElapsedTimer clock;
    clock.start();
    while (!client.IsShown("WinEffect")) {
      if (clock.elapsed() > kRoundAtMostMilliseconds) {
        throw std::runtime_error("no round ends at the table");
      }
      client.TryTap("BtnGiveup");
      QThread::msleep(kLookMilliseconds);
    }
  };
  double processor = 0;
  double seconds = 0;
  std::vector<double> rounds;
  for (int round = 0; round < kRounds; ++round) {
    awaitResult();
    awaitCleared();
    QElapsedTimer clock;
    clock.start();
    const double before = client.ProcessorSeconds();
    QThread::sleep(kRestSeconds);
    const double used = client.ProcessorSeconds() - before;
    const double took = clock.nsecsElapsed() * 1e-9;
    if (client.IsShown("QiuQiuCard")) {
      throw std::runtime_error("the next hand was dealt within the measured rest");
    }
    processor += used;
    seconds += took;
    rounds.push_back(used / took * 100);
  }
  return {fmt::format("processor at a table between rounds ({} rests, {:.1f} s, {:.1f} % to "
                      "{:.1f} %)",
                      kRounds, seconds, std::ranges::min(rounds), std::ranges::max(rounds)),
          "%",
          processor / seconds * 100,
          {},
          2};
}

constexpr std::pair<const char*, Line (*)()> kMeasures[] = {
    {"start", MeasureStart},    {"frame", MeasureFrame},     {"hall", MeasureHallFrame},
    {"slot", MeasureSlotFrame}, {"dice", MeasureDiceFrame},  {"gaple", MeasureGapleFrame},
    {"tap", MeasureTap},        {"dialogs", MeasureDialogs}, {"memory", MeasureMemory},
    {"growth", MeasureGrowth},  {"rest", MeasureRest},       {"tablerest", MeasureTableRest},
};

// No display, and no keychain. The usual offscreen screen is too small for the window.
void SetSurroundings(const QTemporaryDir& folder) {
  QFile screens(folder.filePath("screens.json"));
  screens.open(QIODevice::WriteOnly);
  screens.write(R"({"screens": [{"name": "Bench", "width": 1920, "height": 1080}]})");
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toUtf8());
  qputenv("QT_QUICK_BACKEND", "software");
  qputenv("XDG_RUNTIME_DIR", folder.path().toUtf8());
  qunsetenv("DBUS_SESSION_BUS_ADDRESS");
}

void Run(const QStringList& chosen) {
  for (const QString& name : chosen) {
    if (std::ranges::none_of(kMeasures, [&](const auto& known) { return name == known.first; })) {
      throw std::runtime_error("no measure is named " + name.toStdString());
    }
  }
  const QTemporaryDir folder;
  SetSurroundings(folder);
  PrintRow("measure", "figure", "floor", "ratio", "target", "");
  for (const auto& [name, measure] : kMeasures) {
    if (chosen.isEmpty() || chosen.contains(name)) Print(measure());
  }
}

}  // namespace
}  // namespace meja::bench

int main(int argc, char** argv) try {
  const QCoreApplication application(argc, argv);
  meja::bench::Run(application.arguments().mid(1));
} catch (const std::runtime_error& error) {
  fmt::print(stderr, "meja-bench: {}\n", error.what());
  return EXIT_FAILURE;
}
