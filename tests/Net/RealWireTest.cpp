// The client and the stand-in on real ports of this machine, as `./play` runs them.
#include <QCoreApplication>
#include <QHttpServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <thread>

#include "AppGame.h"
#include "Controller/LoginCtrl.h"
#include "Host/Io/AppConst.h"
#include "Host/Io/QtHttpTransport.h"
#include "Host/Io/QtSocketTransport.h"
#include "Host/Runtime/Clock.h"
#include "Http/Data/GamePlayer.h"
#include "Net/Network.h"
#include "Support/ClientTest.h"
#include "standin/Core/Server.h"
#include "standin/Main/SocketFront.h"
#include "standin/Main/WebFront.h"

namespace meja {
namespace {

// Each frame moves game time by 20 ms but sleeps for only about 1 ms, so a minute of game time is
// 3000 frames and takes at least three real seconds.
constexpr auto kStep = 20ms;

// Runs client and server in one thread over loopback sockets. The order of the fields matters:
// both ports must be listening before the server is built, because its settings contain their
// numbers.
class RealWire : public ClientTest {
 protected:
  RealWire() {
    server.OnLobbyLogin([this](standin::Account&) { ++lobbyLogins; });
    QObject::connect(&socketPort, &QTcpServer::newConnection, [this] { ++connections; });
    standin::ServeWeb(web, server, gateway);
    standin::ServeSocket(socketPort, server, gateway);
  }

  // The client's AppConst is configured for this server before the client gets its transports.
  void ProvideTransports(Client& client) override {
    gateway.Configure(client.Get<AppConst>(), server);
    client.Provide<HttpTransport>(MakeQtHttpTransport());
    client.Provide<SocketTransport>(MakeQtSocketTransport());
  }

  // Game time moves in frames, and between them the real sockets have their turn.
  void Live(Duration time) {
    for (auto steps = std::lround(time / kStep); steps > 0; --steps) LiveFrame();
  }
  // The condition is tested before each frame, so one that already holds costs no time. Running
  // out of time both records a failure and returns false, which lets a caller stop with
  // ASSERT_TRUE.
  bool LiveUntil(const std::function<bool()>& condition) {
    for (Duration left = 60s; !condition(); left -= kStep) {
      if (left <= 0s) {
        ADD_FAILURE() << "Still waiting after a minute of game time";
        return false;
      }
      LiveFrame();
    }
    return true;
  }
  void LiveFrame() {
    // Socket events are handled before and after the short sleep, so data that arrives during it
    // reaches its handlers before game time moves on.
    QCoreApplication::processEvents();
    std::this_thread::sleep_for(1ms);
    QCoreApplication::processEvents();
    Advance(kStep);
  }

  void CutEveryConnection() {
    // Accepted sockets are children of the QTcpServer, which is how they are found here. Calling
    // abort drops them at once, without flushing what is still unsent.
    for (QTcpSocket* accepted : socketPort.findChildren<QTcpSocket*>()) accepted->abort();
  }

  const SystemClock clock;
  const standin::Gateway gateway{1024};
  QHttpServer web;
  QTcpServer socketPort;
  // Listening happens in the initializer. Without a port argument the system picks a free one, so
  // parallel runs don't collide; 0 means failure, which the test checks first.
  const int webPort = web.listen(QHostAddress::LocalHost);
  const bool isListening = socketPort.listen(QHostAddress::LocalHost);
  standin::Server server{clock,
                         {.webHost = "127.0.0.1:" + std::to_string(webPort),
                          .socketAddress = "127.0.0.1",
                          .socketPort = socketPort.serverPort()}};
  int lobbyLogins = 0;
  int connections = 0;
};

TEST_F(RealWire, LogsInStaysThroughSilenceComesBackAfterACutAndLogsOutForGood) {
  ASSERT_TRUE(webPort != 0 && isListening);
  Module<AppGame>().Launch();
  ASSERT_TRUE(LiveUntil([this] { return IsShown("BtnGuest"); }));
  Tap("BtnGuest");
  ASSERT_TRUE(LiveUntil([this] { return lobbyLogins == 1; }));
  EXPECT_TRUE(Player().IsSignedIn());

  // Only heartbeats keep it alive: the stand-in's own clock does not run here.
  Live(30s);
  EXPECT_TRUE(Net().IsConnected());
  EXPECT_EQ(connections, 1);
  EXPECT_EQ(lobbyLogins, 1);

  CutEveryConnection();
  // Nothing is tapped after the cut, so the second login has to come from the client's own
  // reconnecting.
  EXPECT_TRUE(LiveUntil([this] { return lobbyLogins == 2; }));
  EXPECT_EQ(connections, 2);

  Module<LoginCtrl>().Logout();
  // Twenty seconds, or 1000 frames, give a leftover reconnect timer the chance to fire; the
  // connection count must stay at 2.
  Live(20s);
  EXPECT_FALSE(Player().IsSignedIn());
  EXPECT_FALSE(Net().IsConnected());
  EXPECT_EQ(connections, 2);
  EXPECT_TRUE(IsShown("BtnGuest"));
}

}  // namespace
}  // namespace meja
