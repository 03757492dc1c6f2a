/*
 * Runs the real Qt HTTP and socket transports against a peer on the loopback address, and the
 * keychain store with no session bus to find. Callbacks append to a list or a log, and
 * RunEventsUntil turns the event loop until the awaited condition holds. The peer answers by hand,
 * so a test waits for a request or a connection before it sends.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "Host/Io/KeychainSecretStore.h"
#include "Host/Io/QtHttpTransport.h"
#include "Host/Io/QtSocketTransport.h"
#include "Support/LoopbackPeer.h"

namespace meja {
namespace {

class RealHttp : public testing::Test {
 protected:
  // A callback that ran twice for one request would leave two entries, which this or the next
  // Await reports.
  HttpTransport::Done Keep() {
    return {scope, [this](const WebResponse& response) { responses.push_back(response); }};
  }
  bool Hears(const std::string& text) {
    return RunEventsUntil([&] { return peer.received.find(text) != std::string::npos; });
  }
  // Takes the response out and leaves the list empty, so one test can await several requests in
  // turn. If none came, at(0) throws instead of reading past the end.
  WebResponse Await() {
    EXPECT_TRUE(responses.empty());
    EXPECT_TRUE(RunEventsUntil([this] { return !responses.empty(); }));
    EXPECT_EQ(responses.size(), 1u);
    return std::exchange(responses, {}).at(0);
  }

  LoopbackPeer peer;
  // Members are built in the order they are declared, so the peer must stand above this line for
  // its port to be known.
  const std::string url = "http://127.0.0.1:" + std::to_string(peer.port()) + "/api";
  Scope scope;
  std::vector<WebResponse> responses;
  std::shared_ptr<HttpTransport> http = MakeQtHttpTransport();
};

TEST_F(RealHttp, PostsAFormWithItsSpecialCharactersEscaped) {
  http->Post(url, {.fields = {{"data", "a+b/c=&"}, {"sign", "x y"}}}, Keep());
  // The blank line before the data ties the match to the start of the body. A space must become
  // %20 here, not a plus.
  ASSERT_TRUE(Hears("\r\n\r\ndata=a%2Bb%2Fc%3D%26&sign=x%20y"));
  EXPECT_TRUE(Hears("Content-Type: application/x-www-form-urlencoded\r\n"));
  peer.Send("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
  const WebResponse response = Await();
  EXPECT_EQ(response.error, "");
  EXPECT_EQ(response.body, "ok");
}

TEST_F(RealHttp, UploadsAFileAsMultipart) {
  // The length is given because the second byte is zero, where a plain C string would end.
  const std::string bytes("\xff\0\xd8", 3);
  http->Post(url, {{{"data", "a+b"}}, {{"icon", "me.jpg", "image/jpeg", bytes}}}, Keep());
  EXPECT_TRUE(Hears("name=\"data\"\r\n\r\na+b\r\n"));
  EXPECT_TRUE(Hears("filename=\"me.jpg\"\r\nContent-Type: image/jpeg\r\n\r\n" + bytes));
}

TEST_F(RealHttp, ABadAnswerIsOneError) {
  // A server error, a redirect to a local file, 3 of 9 promised bytes, and a body of 17 MiB.
  for (const std::string& answer : std::initializer_list<std::string>{
           "HTTP/1.1 500 Oops\r\nConnection: close\r\nContent-Length: 2\r\n\r\nno",
           "HTTP/1.1 302 Found\r\nConnection: close\r\nLocation: file:///etc/passwd\r\n\r\n",
           "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\ncut",
           "HTTP/1.1 200 OK\r\n\r\n" + std::string(17 << 20, 'x')}) {
    SCOPED_TRACE(answer.substr(0, 40));
    // Otherwise the blank line of the previous request would satisfy Hears before the new request
    // arrives.
    peer.received.clear();
    http->Get(url, Keep());
    ASSERT_TRUE(Hears("\r\n\r\n"));
    peer.Send(answer);
    peer.HangUp();
    const WebResponse response = Await();
    EXPECT_NE(response.error, "");
    EXPECT_EQ(response.body.size(), 0u);
  }
}

TEST_F(RealHttp, SilenceARefusalAndALocalFileAreErrors) {
  http = MakeQtHttpTransport(0.05);
  http->Get(url, Keep());
  EXPECT_NE(Await().error, "");
  peer.StopListening();
  http->Post(url, {}, Keep());
  EXPECT_NE(Await().error, "");
  // Qt's network access can read file URLs, so the transport itself has to refuse this one.
  http->Get("file:///etc/passwd", Keep());
  EXPECT_NE(Await().error, "");
}

class RealSocket : public testing::Test {
 protected:
  void Connect(int port) {
    // The four callbacks share one log, so the order between different kinds of event can be
    // checked too.
    socket->Connect("127.0.0.1", port,
                    {.connected = {scope, [this] { log += "<up>"; }},
                     .received = {scope, [this](std::string_view bytes) { log += bytes; }},
                     .failed = {scope, [this] { log += "<failed>"; }},
                     .disconnected = {scope, [this] { log += "<down>"; }}});
  }
  bool Logs(const std::string& text) {
    return RunEventsUntil([&] { return log == text; });
  }
  bool Accepts(int count) {
    return RunEventsUntil([&] { return peer.accepted == count; });
  }

  LoopbackPeer peer;
  Scope scope;
  std::string log;
  std::shared_ptr<SocketTransport> socket = MakeQtSocketTransport();
};

TEST_F(RealSocket, DeliversTheLastBytesBeforeTheEnd) {
  Connect(peer.port());
  // Bytes sent before the connection is up are dropped: the peer later holds exactly "hello".
  socket->Send("too early");
  ASSERT_TRUE(Logs("<up>") && Accepts(1));
  socket->Send("hello");
  EXPECT_TRUE(RunEventsUntil([this] { return peer.received == "hello"; }));
  peer.Send("bye");
  peer.HangUp();
  EXPECT_TRUE(Logs("<up>bye<down>")) << log;
}

TEST_F(RealSocket, AReplacedConnectionSendsItsRestAndFallsSilent) {
  Connect(peer.port());
  ASSERT_TRUE(Logs("<up>") && Accepts(1));
  socket->Send("last words");
  Connect(peer.port());
  // The old connection has to flush its bytes before it ends, and its end must not add "<down>" to
  // the log.
  ASSERT_TRUE(Accepts(2) && RunEventsUntil([this] { return peer.ended == 1; }));
  EXPECT_EQ(peer.received, "last words");
  peer.Send("new");
  EXPECT_TRUE(Logs("<up><up>new")) << log;
}

TEST_F(RealSocket, FailsAfterTheCallOnABadOrClosedPort) {
  const int port = peer.port();
  // Cut to 16 bits this would be the listening port again (40000 + 65536 = 105536 becomes 40000),
  // and the connection would succeed.
  Connect(port + 65536);
  EXPECT_EQ(log, "");
  EXPECT_TRUE(Logs("<failed>")) << log;
  peer.StopListening();
  Connect(port);
  EXPECT_TRUE(Logs("<failed><failed>")) << log;
}

TEST(Keychain, KeepsSecretsInMemoryWhereThereIsNone) {
  // D-Bus clients find the session bus through these two variables. The change holds for the rest
  // of the process.
  unsetenv("DBUS_SESSION_BUS_ADDRESS");
  unsetenv("XDG_RUNTIME_DIR");
  Scope scope;
  bool loaded = false;
  const auto secrets = MakeKeychainSecretStore("test", {scope, [&] { loaded = true; }});
  // Set before loading has finished, this value must survive the load.
  secrets->Set("token", "early");
  ASSERT_TRUE(RunEventsUntil([&] { return loaded; }));
  EXPECT_EQ(secrets->Get("token"), "early");
  secrets->Erase("token");
  EXPECT_EQ(secrets->Get("token"), "");
}

}  // namespace
}  // namespace meja
