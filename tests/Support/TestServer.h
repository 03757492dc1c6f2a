// The stand-in inside a test: on the real sealed wire and the game's clock, with ways to look at
// what the client sent and to bend what it gets back.
//
// The server hears the client at once; whatever it sends arrives with the next frame.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Host/Runtime/Client.h"
#include "Net/GameServerCmd.h"
#include "standin/Core/Server.h"

namespace meja {

// One message on its way, in the clear. A hook may change any of the last three members.
struct Traffic {
  enum class Kind { Request, Answer, Command, Push };

  Kind kind;
  std::string method;  // Of a request or an answer.
  int command = 0;     // Of a command or a push.
  std::string body;    // JSON text, or a frame's body.
  double delay = 0;    // Seconds. Frames that are not delayed overtake this one.
  bool lost = false;   // The client's web request then runs into its time-out.
};

class TestServer : public standin::Server {
 public:
  using Duration = std::chrono::duration<double>;

  TestServer();
  ~TestServer();
  // Gives a new client its settings and its transports.
  void Attach(Client& client);

  // The player's account: a new player's, as a device's first login makes it (level 1, no VIP,
  // 200K gold, no friends, one welcome mail). A test that leans on more sets it before the login:
  // its gold, level or VIP, or the whole seasoned player.
  standin::Account& account() { return accounts().Latest(); }
  // Makes the player the seasoned one, whom no screen is closed to: VIP 5, level 17, 120M gold,
  // with friends, mail and bets from before, and past a newcomer's rewards. Before the login.
  void MakeSeasoned() { accounts().MakeSeasoned(account()); }
  int64_t gold() { return account().gold.balance(); }

  // What the client sent over HTTP. These three are absent when it never called the method.
  int Calls(std::string_view method) const;
  Json LastParams(std::string_view method) const;
  Json LastEnvelope(std::string_view method) const;
  std::optional<WebForm::File> LastFile(std::string_view method) const;
  const std::vector<std::string>& fetchedUrls() const { return fetchedUrls_; }
  // The methods called, in the order in which they went out.
  const std::vector<std::string>& methodsInOrder() const { return methodsInOrder_; }

  // What it sent on the socket. Asking for the last of something never sent fails the test.
  int Count(int command) const;
  std::string LastBody(int command) const;
  template <class Message>
  Message Last(int command) const {
    Message message;
    DecodeSent(command, message);
    return message;
  }
  // For the shared requests, whose type tells the command.
  template <class Message>
  Message Last() const {
    return Last<Message>(CommandOf(Message()));
  }
  int connectAttempts() const { return connectAttempts_; }
  bool IsConnected() const;
  void ForgetTraffic();

  // Scripting a method. Each rule holds until Restore. To change only some members of the
  // stand-in's own answer, use Extend.
  void Answer(const std::string& method, Json data);
  void Refuse(const std::string& method, int code, std::string message = {});
  void Delay(const std::string& method, Duration time);  // Served at once, answered late.
  void Drop(const std::string& method);                  // Served, but the answer is lost.
  void Fail(const std::string& method);                  // A network error; never served.
  // The two ways a request goes wrong: a network error when `isLost`, else a refusal.
  void FailOrRefuse(const std::string& method, bool isLost, int code, std::string message = {});
  void Restore(const std::string& method);
  // Serves a GET of any address outside the stand-in.
  void Serve(const std::string& url, std::string body);
  // Every GET from now on, a picture's download among them, is answered this late.
  void DelayGets(Duration time) { getDelay_ = time.count(); }

  // Scripting a command. Delay and Drop act on its frames in both directions.
  void Delay(int command, Duration time);
  void Drop(int command);
  // The stand-in ignores the command, so that the test can answer it. With Login_Room_Req silenced
  // no room opens, and the whole table is the test's to script.
  void Silence(int command);
  void Restore(int command);

  // Sends to the client, past all rules.
  using Server::Push;
  void Push(int command, const NetMessage& message);
  void Push(int command, std::string_view body = {});
  void PushBytes(std::string bytes);  // Not framed, not enciphered.

  void DropConnection();
  // How long a connect takes from now on.
  void SetConnectTime(double seconds) { connectSeconds_ = seconds; }
  // While unreachable, the connection is cut and each web request and connect fails.
  void SetReachable(bool reachable);
  // Sees all traffic after the rules above, to inject faults of any kind.
  void Intercept(std::function<void(Traffic&)> hook) { hook_ = std::move(hook); }

 private:
  class Web;
  class Socket;

  struct Rule {
    std::optional<standin::Reply> reply;
    double delay = 0;
    bool drops = false;
    bool ignores = false;
  };
  struct SentCall {
    Json envelope;
    std::optional<WebForm::File> file;
  };

  Traffic Route(Traffic traffic);
  SentCall LastCall(std::string_view method) const;
  void DecodeSent(int command, NetMessage& message) const;
  static int CommandOf(const NetMessage& message);

  std::map<std::string, Rule> methodRules_;
  std::map<int, Rule> commandRules_;
  std::map<std::string, std::string> served_;
  std::function<void(Traffic&)> hook_;
  bool reachable_ = true;
  double getDelay_ = 0;

  std::map<std::string, std::vector<SentCall>, std::less<>> calls_;
  std::vector<std::string> methodsInOrder_;
  std::map<int, std::vector<std::string>> commands_;
  std::vector<std::string> fetchedUrls_;
  int connectAttempts_ = 0;
  double connectSeconds_ = 0;

  // Shared with the client, which may go before or after this server.
  std::shared_ptr<Socket> socket_;
  Scope clientFrames_;
};

}  // namespace meja
