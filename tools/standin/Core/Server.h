// The stand-in's core: plain methods and commands in, answers and pushes out. Features add their
// handlers to it; the Gateway and a transport put it on the wire.
//
// It outlives clients, so its code never uses Module<>, tasks, or a scope's own After and Every.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "Host/Runtime/Clock.h"
#include "Host/Runtime/Random.h"
#include "Host/Runtime/Scheduler.h"
#include "standin/Core/Account.h"
#include "standin/Core/Commands.h"
#include "standin/Core/Room.h"
#include "standin/Core/Web.h"

namespace meja::standin {

struct ServerOptions {
  std::string webHost;  // "127.0.0.1:8080"
  std::string socketAddress;
  int socketPort = 0;
  uint64_t seed = 1;
  std::string product = "13";  // Whose market the store serves.
};

// One client's socket, as the transport presents it.
class Link {
 public:
  virtual ~Link() = default;
  virtual void Send(int command, std::string_view body) = 0;
};

class Server : public Commands {
 public:
  // With every feature of Features.cpp added.
  Server(const Clock& clock, ServerOptions options);

  // HTTP. A later handler for a method replaces the earlier one.
  void OnMethod(std::string method, std::function<Reply(Account& player, const Json& params)>);
  // For a method that needs no login, or takes a file.
  void OnRequest(std::string method, std::function<Reply(Request&)> handler);
  // Always answers with this JSON text.
  void Fixture(std::string method, std::string_view json);
  // Merges members into each successful answer of a method that another feature handles, such as a
  // switch into "User.login" or an offer into "Base.init".
  void Extend(std::string method, std::function<Json(Account& player)> members);
  // For members that depend on what was asked.
  void Extend(std::string method, std::function<Json(Account& player, const Json& params)> members);
  void Extend(std::string method, Json members);
  // Serves GET requests whose path starts with the prefix. No page means "not found".
  void OnPage(std::string prefix, std::function<std::optional<Page>(const PageRequest&)> handler);
  std::string Url(std::string_view path) const;

  // The socket. A push to a bot, or to a player who is not connected, is dropped.
  void Push(const Account& player, int command, const NetMessage& message);
  void Push(const Account& player, int command, std::string_view body = {});
  // An ERRORCODE, shown as a toast; the values fill the placeholders of its text.
  void PushError(const Account& player, int code, const std::vector<int64_t>& values = {});
  // Broadcast_Push of a type, to one player or to all, in the language of each.
  void Broadcast(const Account& player, int type, const Json& record);
  void Broadcast(int type, const Json& record);
  bool IsOnline(const Account& player) const;
  void OnLobbyLogin(std::function<void(Account& player)> hook);

  // Time. A timer without a scope lasts as long as the server.
  void After(Scope& scope, double seconds, std::function<void()> action);
  void After(double seconds, std::function<void()> action);
  void Every(double seconds, std::function<void()> action);
  double time() const { return timers_.time(); }
  const Clock& clock() const { return clock_; }
  // The local day by the server's clock, counted from the epoch: what starts afresh at midnight.
  int64_t Today() const;
  // Moves the server's clock on to one second past the next local midnight, so that a test or the
  // soak can begin a new day at once. Its timers keep their pace.
  void PassMidnight();

  // A feature's state: the one T of this server, made on first use, from the server if it takes
  // one.
  template <class T>
  T& State() {
    std::shared_ptr<void>& state = states_[typeid(T)];
    if constexpr (!std::is_aggregate_v<T> && std::is_constructible_v<T, Server&>) {
      if (!state) state = std::make_shared<T>(*this);
    } else {
      if (!state) state = std::make_shared<T>();
    }
    return *static_cast<T*>(state.get());
  }

  Accounts& accounts() { return accounts_; }
  Rooms& rooms() { return rooms_; }
  Random& random() { return random_; }
  const ServerOptions& options() const { return options_; }
  // Serves another product from the next request on.
  void SetProduct(std::string id) { options_.product = std::move(id); }

  // What a transport calls.
  Reply Call(const Json& envelope, std::optional<WebForm::File> file);
  std::optional<Page> Get(const std::string& url);
  void Receive(Link& link, int command, std::string_view body);
  void Disconnect(Link& link);
  void Advance(double seconds);

 private:
  Account* Authenticate(int playerId, std::string_view token);
  void LogInToLobby(Link& link, std::string_view body);
  Account* PlayerOn(const Link& link);

  // The given clock, moved on by the midnights passed.
  class ShiftedClock final : public Clock {
   public:
    explicit ShiftedClock(const Clock& base) : base_(base) {}
    int64_t UnixMilliseconds() const override { return base_.UnixMilliseconds() + shift_; }
    int UtcOffset(int64_t unixSeconds) const override { return base_.UtcOffset(unixSeconds); }
    void MoveOn(int64_t milliseconds) { shift_ += milliseconds; }

   private:
    const Clock& base_;
    int64_t shift_ = 0;
  };

  ShiftedClock clock_;
  ServerOptions options_;
  Random random_;
  Scheduler timers_;
  Accounts accounts_;
  std::map<std::string, std::function<Reply(Request&)>> methods_;
  std::multimap<std::string, std::function<Json(Account&, const Json&)>> extensions_;
  std::map<std::string, std::function<std::optional<Page>(const PageRequest&)>> pages_;
  std::vector<std::function<void(Account&)>> lobbyLoginHooks_;
  std::map<int, Link*> links_;  // By player id.
  std::map<std::type_index, std::shared_ptr<void>> states_;
  Rooms rooms_;
  Scope scope_;
};

void AddFeatures(Server& server);

}  // namespace meja::standin
