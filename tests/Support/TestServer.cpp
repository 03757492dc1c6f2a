#include "Support/TestServer.h"

#include <gtest/gtest.h>

#include "Host/Io/SocketTransport.h"
#include "Net/NetPacket.h"
#include "Net/Proto/ProxyServer.pb.h"
#include "Support/FakePlatform.h"
#include "standin/Core/Gateway.h"

namespace meja {
namespace {

using Kind = Traffic::Kind;

// One small key for the whole process, since drawing it is the slowest step of most tests.
const standin::Gateway& SharedGateway() {
  static const standin::Gateway gateway(1024);
  return gateway;
}

// The clock of whichever client is running.
struct ClientClock final : Clock {
  int64_t UnixMilliseconds() const override { return Current().UnixMilliseconds(); }
  int UtcOffset(int64_t unixSeconds) const override { return Current().UtcOffset(unixSeconds); }

  struct Start final : Clock {
    int64_t UnixMilliseconds() const override { return FakeClock::kStart * 1000; }
    int UtcOffset(int64_t unixSeconds) const override { return FakeClock().UtcOffset(unixSeconds); }
  } start;
  // Looked up at every call, since a test may end one client and start another under the same
  // server. The server is built before any client exists, and until then it gets a fixed start
  // time.
  const Clock& Current() const {
    if (Client::Exists()) return Module<Clock>();
    return start;
  }
};

const ClientClock kClientClock;

}  // namespace

// The client's web transport. A call is recorded, routed as a request, served, and routed again as
// an answer, so it can be late or lost on either way.
class TestServer::Web final : public HttpTransport {
 public:
  explicit Web(TestServer& server) : server_(server) {}

  void Post(const std::string& url, const WebForm& form, Done done) override {
    const auto opened = SharedGateway().Open(form);
    // A form that the gateway cannot open, or one sent to another address, fails here and is not
    // recorded.
    if (!opened || url != server_.Url("/api")) return End(done, 0, {.error = "Bad request"});
    const std::string method = opened->envelope["method"].Text();
    server_.calls_[method].push_back({opened->envelope, form.file});
    server_.methodsInOrder_.push_back(method);
    if (!server_.reachable_ || server_.methodRules_[method].ignores) {
      return End(done, 0, {.error = "Connection refused"});
    }

    // Route applies no method rule to a request, so a delay or loss on this way comes from the
    // hook.
    const Traffic request =
        server_.Route({.kind = Kind::Request, .method = method, .body = opened->envelope.Dump()});
    if (request.lost || request.delay >= kTimeoutSeconds) return TimeOut(done, 0);
    // Captured by copy, since the form and the request are gone once Post has returned and a
    // delayed call may run after that.
    const auto serve = [=, this] { Serve(request, form.file, opened->cipher, done); };
    // Without a delay the server acts within Post, and only the answer is scheduled.
    request.delay > 0 ? scope_.After(request.delay, serve) : serve();
  }

  void Get(const std::string& url, Done done) override {
    server_.fetchedUrls_.push_back(url);
    if (!server_.reachable_) return End(done, 0, {.error = "Connection refused"});
    const double delay = server_.getDelay_;
    // A page that the test serves goes before the server's own page at the same address.
    if (server_.served_.contains(url)) return End(done, delay, {.body = server_.served_[url]});
    const auto page = url.starts_with(server_.Url("/")) ? server_.Get(url) : std::nullopt;
    End(done, delay, page ? WebResponse{.body = page->body} : WebResponse{.error = "Not found"});
  }

 private:
  void Serve(const Traffic& request, const std::optional<WebForm::File>& file,
             const TextCipher& cipher, const Done& done) {
    // A scripted reply replaces the server's handling altogether, so the server's state does not
    // change.
    const auto scripted = server_.methodRules_[request.method].reply;
    const standin::Reply reply =
        scripted ? *scripted : server_.Call(Json::Parse(request.body), file);
    const Traffic answer = server_.Route({.kind = Kind::Answer,
                                          .method = request.method,
                                          .body = AnswerText(reply, kClientClock.UnixSeconds())});
    // The server has already acted by now. A dropped answer therefore leaves, say, an order made
    // on the server while the client sees a timeout.
    if (answer.lost || request.delay + answer.delay >= kTimeoutSeconds) {
      return TimeOut(done, request.delay);
    }
    End(done, answer.delay, {.body = cipher.Seal(answer.body)});
  }

  void TimeOut(const Done& done, double spent) {
    // The time already spent counts: after a request that took 3 seconds, the error comes at the
    // limit less 3, so the client waits exactly the limit in all.
    End(done, kTimeoutSeconds - spent, {.error = "Timed out"});
  }

  void End(const Done& done, double delay, const WebResponse& response) {
    scope_.After(delay, [done, response] { done(response); });
  }

  TestServer& server_;
  Scope scope_;
};

// One end faces the client as its transport, the other faces the server as its link to the player.
// isUp_ guards both ways, and inFlight_ holds what is scheduled but has not arrived.
class TestServer::Socket final : public SocketTransport, public standin::Link {
 public:
  explicit Socket(TestServer& server) : server_(server) {}

  bool isUp() const { return isUp_; }

  void Connect(const std::string& address, int port, Events events) override {
    // Clears what an earlier connection left, both half-read frames and deliveries under way.
    Close();
    ++server_.connectAttempts_;
    events_ = std::move(events);
    const bool isOurs =
        address == server_.options().socketAddress && port == server_.options().socketPort;
    server_.After(inFlight_, server_.connectSeconds_, [this, isOurs] {
      // Reachability is read when the connecting time is over, so a server that goes away
      // meanwhile makes the attempt fail.
      isUp_ = isOurs && server_.reachable_;
      isUp_ ? events_.connected() : events_.failed();
    });
  }

  void Send(std::string_view bytes) override {
    if (!isUp_) return;
    // One send may carry part of a frame or several; the splitter keeps the rest for the next
    // send.
    frames_.Append(bytes);
    while (const auto frame = frames_.Next()) {
      Hear(NetPacket::Parse(*frame, SharedGateway().bodyCipher()).value());
    }
  }

  void Close() override {
    // Down before the server is told, so anything it sends while it handles the disconnect is
    // discarded.
    isUp_ = false;
    inFlight_.Clear();
    frames_ = {};
    server_.Disconnect(*this);
  }

  void Send(int command, std::string_view body) override {
    // The server's own pushes obey the rules and the hook. TestServer::Push goes to DeliverFrame
    // directly, so a test's push arrives even for a command that it has dropped.
    const Traffic push =
        server_.Route({.kind = Kind::Push, .command = command, .body = std::string(body)});
    if (!push.lost) DeliverFrame(command, push.body, push.delay);
  }

  void DeliverFrame(int command, std::string_view body, double delay) {
    const NetPacket packet{command, std::string(body)};
    Deliver(packet.Build(SharedGateway().bodyCipher()).value(), delay);
  }

  void Deliver(std::string bytes, double delay) {
    if (isUp_) server_.After(inFlight_, delay, [this, bytes] { events_.received(bytes); });
  }

  void Cut() {
    if (!isUp_) return;
    // Close empties inFlight_, so the event must be scheduled after it or it would be thrown away
    // with the rest.
    Close();
    server_.After(inFlight_, 0, [this] { events_.disconnected(); });
  }

 private:
  void Hear(const NetPacket& packet) {
    server_.commands_[packet.command].push_back(packet.message);
    const Traffic heard =
        server_.Route({.kind = Kind::Command, .command = packet.command, .body = packet.message});
    // Silence matters only here, for what the client sends; a drop also loses the server's pushes
    // of the same command number.
    if (heard.lost || server_.commandRules_[heard.command].ignores) return;
    const auto handle = [this, heard] { server_.Receive(*this, heard.command, heard.body); };
    heard.delay > 0 ? server_.After(inFlight_, heard.delay, handle) : handle();
  }

  TestServer& server_;
  Events events_;
  bool isUp_ = false;
  FrameSplitter frames_;
  Scope inFlight_;
};

TestServer::TestServer()
    : Server(kClientClock,
             {.webHost = "standin.test", .socketAddress = "socket.test", .socketPort = 9000}) {}

TestServer::~TestServer() = default;

void TestServer::Attach(Client& client) {
  // A client that was killed leaves its connection to be found dead.
  if (socket_) socket_->Close();
  socket_ = std::make_shared<Socket>(*this);
  SharedGateway().Configure(client.Get<AppConst>(), *this);
  client.Provide<HttpTransport>(std::make_shared<Web>(*this));
  client.Provide<SocketTransport>(socket_);
  // The client's frames move the server's time on by as much as has passed for the client.
  clientFrames_.Every(0, [this](double elapsed) { Advance(elapsed); });
}

int TestServer::Calls(std::string_view method) const {
  // A method that was never called has no entry and counts as 0.
  const auto found = calls_.find(method);
  return found == calls_.end() ? 0 : static_cast<int>(found->second.size());
}

Json TestServer::LastParams(std::string_view method) const { return LastEnvelope(method)["param"]; }

Json TestServer::LastEnvelope(std::string_view method) const { return LastCall(method).envelope; }

std::optional<WebForm::File> TestServer::LastFile(std::string_view method) const {
  return LastCall(method).file;
}

int TestServer::Count(int command) const {
  return commands_.contains(command) ? static_cast<int>(commands_.at(command).size()) : 0;
}

std::string TestServer::LastBody(int command) const {
  // An entry is made together with its first body, so there is a last one.
  if (commands_.contains(command)) return commands_.at(command).back();
  ADD_FAILURE() << "The client never sent command " << command;
  return "";
}

// Needs an Attach before it, which makes the socket.
bool TestServer::IsConnected() const { return socket_->isUp(); }

void TestServer::ForgetTraffic() {
  // Only the records go; rules, served pages and the server's state stay.
  calls_.clear();
  methodsInOrder_.clear();
  commands_.clear();
  fetchedUrls_.clear();
  connectAttempts_ = 0;
}

void TestServer::Answer(const std::string& method, Json data) {
  // Shares its place with Refuse, so the later of the two holds. Fail goes before both.
  methodRules_[method].reply = standin::Reply(std::move(data));
}

void TestServer::Refuse(const std::string& method, int code, std::string message) {
  methodRules_[method].reply = standin::Reply::Error(code, std::move(message));
}

void TestServer::Delay(const std::string& method, Duration time) {
  methodRules_[method].delay = time.count();
}

// The server handles the call, but its answer is lost and the client times out.
void TestServer::Drop(const std::string& method) { methodRules_[method].drops = true; }

// The call is recorded and refused at once, and the server never handles it.
void TestServer::Fail(const std::string& method) { methodRules_[method].ignores = true; }

void TestServer::FailOrRefuse(const std::string& method, bool isLost, int code,
                              std::string message) {
  if (isLost) {
    Fail(method);
  } else {
    Refuse(method, code, std::move(message));
  }
}

// Takes away the method's reply, delay, drop and failure together.
void TestServer::Restore(const std::string& method) { methodRules_.erase(method); }

void TestServer::Serve(const std::string& url, std::string body) { served_[url] = std::move(body); }

void TestServer::Delay(int command, Duration time) { commandRules_[command].delay = time.count(); }

void TestServer::Drop(int command) { commandRules_[command].drops = true; }

void TestServer::Silence(int command) { commandRules_[command].ignores = true; }

void TestServer::Restore(int command) { commandRules_.erase(command); }

void TestServer::Push(int command, const NetMessage& message) {
  // Partial, so that a test may leave out required fields that do not matter to it.
  Push(command, message.SerializePartialAsString());
}

void TestServer::Push(int command, std::string_view body) {
  EXPECT_TRUE(IsConnected()) << "No client is there to get command " << command;
  socket_->DeliverFrame(command, body, 0);
}

// Not framed or encrypted here, so a test can send a frame in pieces or malformed bytes.
void TestServer::PushBytes(std::string bytes) { socket_->Deliver(std::move(bytes), 0); }

void TestServer::DropConnection() { socket_->Cut(); }

void TestServer::SetReachable(bool reachable) {
  // Set before the cut, so that a client that connects again at once finds no server.
  reachable_ = reachable;
  if (!reachable) DropConnection();
}

Traffic TestServer::Route(Traffic traffic) {
  // Requests are left out because a method's rule belongs to its answer. A delay of 2 seconds
  // applied both ways would make 4.
  if (traffic.kind != Kind::Request) {
    const Rule& rule = traffic.kind == Kind::Answer ? methodRules_[traffic.method]
                                                    : commandRules_[traffic.command];
    traffic.delay = rule.delay;
    traffic.lost = rule.drops;
  }
  // Last, so that the hook sees the delay and loss that the rules have set.
  if (hook_) hook_(traffic);
  return traffic;
}

TestServer::SentCall TestServer::LastCall(std::string_view method) const {
  const auto found = calls_.find(method);
  return found == calls_.end() ? SentCall() : found->second.back();
}

void TestServer::DecodeSent(int command, NetMessage& message) const {
  EXPECT_TRUE(message.ParsePartialFromString(LastBody(command)))
      << "Command " << command << " carried no " << message.GetTypeName();
}

int TestServer::CommandOf(const NetMessage& message) {
  using namespace GameServerCmd;
  // Goes by the message's full type name, so a type can stand for one command only. A type that a
  // test wants to look up must be listed here.
  const std::map<std::string, int> commands = {
      {"meja.LoginLobbyReqMsg", Login_Game_Req},
      {"meja.LoginRoomReqMsg", Login_Room_Req},
      {"meja.GetOnlineUserCntReqMsg", Online_User_Req},
      {"meja.ChangeRoomReqMsg", Change_Table_Req},
      {"meja.FllowFriendLoginRoomReqMsg", Fllow_Friend_Req},
      {"meja.SNGPlayReqMsg", SNG_Play_Req},
      {"meja.HomeMsgFlagReqMsg", HomeMsg_FlagReq},
      {"meja.ChatMsgPushMsg", RoomChat_Msg_Req},
      {"meja.GivePropReqMsg", Prop_ToPlayer_Req},
      {"meja.GivePropToDealerReqMsg", Prop_ToDealer_Req},
      {"meja.ModifyUserInfoRepMsg", User_InfoModify_Rep},
  };
  const auto found = commands.find(message.GetTypeName());
  if (found != commands.end()) return found->second;
  ADD_FAILURE() << "Name the command that carries " << message.GetTypeName();
  return 0;
}

}  // namespace meja
