// meja-standin: a local server to play and test against. It prints the seed of its deals, "ready"
// once a client can connect, then one line for each HTTP method and socket command that it
// receives ("http METHOD", "socket COMMAND") and for each command that it sends ("push COMMAND").
#include <fmt/format.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>
#include <climits>
#include <memory>
#include <optional>

#include "Host/Runtime/Json.h"
#include "standin/Activity.h"
#include "standin/Core/Server.h"
#include "standin/FreeGold.h"
#include "standin/Mail.h"
#include "standin/Main/SocketFront.h"
#include "standin/Main/WebFront.h"
#include "standin/Tables/TableScript.h"

namespace meja::standin {
namespace {

// Both listeners bind to this address, so only clients on the same machine can connect.
constexpr char kLoopback[] = "127.0.0.1";
// The exit code for bad arguments or unusable input files, apart from EXIT_FAILURE for what goes
// wrong at work.
constexpr int kBadInput = 2;
constexpr int kRsaBits = 2048;
constexpr int kTickMilliseconds = 20;

// Writes to stderr, so that stdout carries only the lines that scripts read. It hands the code
// back so that a caller can report and return in one statement.
int Fail(std::string_view why, int code = EXIT_FAILURE) {
  fmt::print(stderr, "meja-standin: {}\n", why);
  return code;
}

// What a later start needs beside the settings file to serve its client: the private key and the
// socket's port. Only the owner may read it.
struct KeptKeys {
  std::string privateKey;
  int socketPort = 0;
};

// Derived from the settings path, so --same-as needs only that one file name to find both.
std::string KeptKeysPath(const std::string& settingsPath) { return settingsPath + ".keys"; }

// QSaveFile writes to a temporary file and puts it in place on commit, so a failed write leaves an
// earlier key file as it was.
bool SaveKeptKeys(const std::string& path, const KeptKeys& keys) {
  QSaveFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly)) return false;
  // Comes before the write, so that the key is not first written under default permissions.
  file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  const std::string text =
      Json{{"private_key", keys.privateKey}, {"socket_port", keys.socketPort}}.Dump();
  file.write(text.data(), static_cast<qint64>(text.size()));
  // Also fails if the write above did, which is why that result is not looked at.
  return file.commit();
}

std::optional<KeptKeys> LoadKeptKeys(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const Json kept = Json::Parse(file.readAll().toStdString());
  const int port = kept["socket_port"].Int();
  // Port 0 is refused with the rest: listening on it would take any free port, and the earlier
  // client would look for the server in the wrong place.
  if (!kept["private_key"].IsText() || port <= 0 || port > UINT16_MAX) return std::nullopt;
  return KeptKeys{kept["private_key"].Text(), port};
}

// Goes from the arguments to open ports, then to the server, the files and the event loop. The
// order counts: the server needs the real port numbers, and "ready" may be printed only once the
// files are written. Any failure on the way returns an exit code.
int Run(const QCoreApplication& application) {
  QCommandLineParser arguments;
  arguments.setApplicationDescription("A local stand-in for the Meja service.");
  arguments.addHelpOption();
  arguments.addOptions({
      {"write-config", "The client's settings file, to write the address and keys to.", "file"},
      {"same-as",
       "Starts with the keys and ports of the settings file that an earlier start wrote, so "
       "that its client can connect again. It is written again unless --write-config names "
       "another.",
       "file"},
      {"port", "The HTTP port; any free one by default.", "number", "0"},
      {"seed", "Decides the deals and the bots' play; drawn afresh when not given.", "number"},
      {"product", "The product whose market the store serves; by default the settings file's.",
       "id"},
      {"rich",
       "The first guest is a seasoned player, rich and at VIP 5, with friends, mail and "
       "bets from before; by default a new player."},
      {"experience", "The experience that the first guest starts with; a new player's by default.",
       "points"},
      {"rest", "Seconds of rest added between a betting table's result and its next deal.",
       "seconds", "0"},
  });
  // Parsing first lets a wrong option end through Fail with kBadInput. The call to process after
  // it deals with --help, which prints the text and exits.
  if (!arguments.parse(application.arguments())) {
    return Fail(arguments.errorText().toStdString(), kBadInput);
  }
  arguments.process(application);
  const std::string earlierPath = arguments.value("same-as").toStdString();
  std::string settingsPath = arguments.value("write-config").toStdString();
  if (settingsPath.empty()) settingsPath = earlierPath;
  if (settingsPath.empty()) return Fail("--write-config FILE is missing", kBadInput);
  std::optional<AppConst> earlier;
  std::optional<KeptKeys> kept;
  // From here on `kept` has a value only if `earlier` has one too, which the making of the gateway
  // relies on.
  if (!earlierPath.empty()) {
    LoadedSettings loaded = LoadSettings(earlierPath);
    if (!loaded.error.empty()) return Fail(loaded.error, kBadInput);
    earlier = std::move(loaded.settings);
    kept = LoadKeptKeys(KeptKeysPath(earlierPath));
    if (!kept)
      return Fail("--same-as: no keys of an earlier start beside " + earlierPath, kBadInput);
  }
  bool isNumber = true;
  // `isNumber` is used for three numbers in turn, so each must be checked before the next is
  // converted. Without --seed it keeps its starting value, true.
  const uint64_t seed = arguments.isSet("seed") ? arguments.value("seed").toULongLong(&isNumber)
                                                : QRandomGenerator::system()->generate64();
  if (!isNumber) return Fail("--seed must be a whole number", kBadInput);
  const int64_t experience = arguments.value("experience").toLongLong(&isNumber);
  // This option has no default, so its empty text fails to convert; that matters only if the
  // option was given. --rest defaults to "0" and needs no such test.
  if (arguments.isSet("experience") && (!isNumber || experience < 0)) {
    return Fail("--experience must be a whole number, 0 or more", kBadInput);
  }
  const double rest = arguments.value("rest").toDouble(&isNumber);
  if (!isNumber || rest < 0)
    return Fail("--rest must be a number of seconds, 0 or more", kBadInput);
  // Whatever else an existing file says, such as the language, is kept.
  AppConst settings = LoadSettings(settingsPath).settings;
  if (arguments.isSet("product")) settings.productId = arguments.value("product").toStdString();

  QHttpServer http;
  QTcpServer socket;
  // With --same-as the port comes from the earlier address and --port is not looked at. Port 0
  // lets the system choose a free one.
  const auto askedPort =
      static_cast<quint16>(earlier ? QUrl(QString::fromStdString(earlier->httpUrl)).port(0)
                                   : arguments.value("port").toUShort());
  const int webPort = http.listen(QHostAddress(kLoopback), askedPort);
  const auto socketPort = static_cast<quint16>(kept ? kept->socketPort : 0);
  // The HTTP listener reports failure as port 0.
  if (webPort == 0 || !socket.listen(QHostAddress(kLoopback), socketPort)) {
    return Fail("cannot listen");
  }

  const SystemClock clock;
  std::unique_ptr<const Gateway> gateway;
  // With the earlier key the client's existing settings still match. Otherwise a new pair is made.
  if (kept) {
    auto keys = EnvelopeKeyPair::FromPrivateKey(kept->privateKey);
    if (!keys) return Fail("--same-as: the kept key is no RSA key", kBadInput);
    gateway = std::make_unique<const Gateway>(std::move(*keys), *earlier);
  } else {
    gateway = std::make_unique<const Gateway>(kRsaBits);
  }
  // Made after listening, because a port chosen by the system is known only then.
  Server server(clock, {.webHost = fmt::format("{}:{}", kLoopback, webPort),
                        .socketAddress = kLoopback,
                        .socketPort = socket.serverPort(),
                        .seed = seed,
                        .product = settings.productId});
  // A person at the window is greeted by the free gold of the day, as a real service does.
  server.State<FreeGold>().greetsAtLogin = true;
  server.State<Activities>().greetsAtLogin = true;
  server.State<Mail>().tellsAtLogin = true;
  if (arguments.isSet("rich")) server.accounts().MakeSeasoned(server.accounts().Latest());
  // Set after MakeSeasoned, so that the number given holds for a rich guest too.
  if (arguments.isSet("experience")) server.accounts().Latest().exp = experience;
  server.State<TableScript>().restSeconds = rest;
  ServeWeb(http, server, *gateway);
  ServeSocket(socket, server, *gateway);

  // Fills in what the client needs to connect, so it has to come before the settings are saved and
  // their address is printed.
  gateway->Configure(settings, server);
  // The keys go first: if they can't be written, the settings file is left alone.
  if (!SaveKeptKeys(KeptKeysPath(settingsPath),
                    {gateway->PrivateKey(), static_cast<int>(socket.serverPort())}) ||
      !SaveSettings(settingsPath, settings)) {
    return Fail("cannot write " + settingsPath);
  }

  QElapsedTimer sinceTick;
  // Declared after the server that its callback uses, so it is destroyed before it.
  QTimer ticks;
  // Advances by the time that really passed, not by the nominal 20 ms: a tick that comes after 35
  // ms moves the server on by 0.035 seconds, so late ticks don't slow its clock.
  ticks.callOnTimeout([&] { server.Advance(sinceTick.restart() / 1000.0); });
  // The timer must be running before the first tick, since restart needs a started one.
  sinceTick.start();
  ticks.start(kTickMilliseconds);

  // The same seed deals the same hands again.
  fmt::print("seed {}\nready {}\n", seed, settings.httpUrl);
  // Requests and ticks are handled only inside this call, which keeps all the locals above alive
  // until the program ends.
  return application.exec();
}

}  // namespace
}  // namespace meja::standin

int main(int argc, char** argv) {
  // Scripts wait for single lines.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  // Has to exist before Run makes its listeners and timer, which work through its event loop.
  const QCoreApplication application(argc, argv);
  return meja::standin::Run(application);
}
