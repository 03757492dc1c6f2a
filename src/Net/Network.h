// The game socket: sends commands, delivers received ones, and keeps the connection alive.
#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "Host/Io/BodyCipher.h"
#include "Host/Io/NetworkManager.h"
#include "Net/CommandCatalog.h"

namespace meja {

// Published when the connection goes down, with true, and when it is back, with false.
inline constexpr Event<bool> kConnectionDown{"ConnectionDown"};

// Fields that the body lacks keep their defaults. False, with an error line, when it is malformed.
bool DecodeMessage(int command, std::string_view body, NetMessage& message);

class Network {
 public:
  Network();

  // Connects, and from then on reconnects by itself while a player is logged in. Each connection
  // that is made publishes kSocketConnected.
  void Connect();
  void Close();
  bool IsConnected() const { return isConnected_; }
  // Down from a lost socket, or from heartbeats left unanswered until the connection is renewed,
  // until the socket connects again or a frame arrives. Not down before the first connection.
  bool IsDown() const { return isDown_; }

  // False when the connection is down or the message cannot be framed.
  bool Send(int command, const NetMessage& message);
  bool Send(int command, std::string_view body = {});
  void SendPauseMsg();
  void SendResumeMsg();

  // The handler takes `const Message&`. A body that does not decode is logged and dropped.
  template <class Message, class Handler>
  void Listen(Scope& scope, int command, Handler handler) {
    CheckCommandUse({Direction::In, command, &Message::default_instance()}, further_);
    Subscribe(scope, command, [command, handler](std::string_view body) {
      Message message;
      if (DecodeMessage(command, body, message)) handler(message);
    });
  }
  // For bodies that are JSON text, or are not read. The text lasts only for the call.
  void ListenRaw(Scope& scope, int command, std::function<void(std::string_view body)> handler);

  // For the commands of a game that the program's list of tables lacks, as a test makes up.
  void AddCommands(const CommandTable& table) { further_.push_back(&table); }

  // Milliseconds that the last heartbeat took to be answered, or has been waiting; kNoSignal
  // while the connection is down.
  int GetNetDelay() const;
  static constexpr int kNoSignal = INT32_MAX;

 private:
  void Subscribe(Scope& scope, int command, std::function<void(std::string_view body)> handler);
  bool SendFrame(int command, std::string_view body);
  void OnConnected();
  void OnLost(std::string_view what);
  void OnMessage(std::string_view frame);
  void ResetSilence();
  void SetDown(bool isDown);
  void Update(double elapsed);
  void SendHeartbeat();
  void SendHomeFlag(int flag);
  int SinceHeartbeat() const;

  static constexpr int kDelayBeforeFirstHeartbeat = 50;

  BodyCipher cipher_;
  bool isConnected_ = false;
  bool isDown_ = false;
  double silence_ = 0;
  int unansweredHeartbeats_ = 0;
  int64_t heartbeatTime_ = 0;
  int netDelay_ = kDelayBeforeFirstHeartbeat;  // 0 while a heartbeat waits for its answer.
  std::vector<const CommandTable*> further_;
  Scope scope_;
  Scope check_;
};

Network& Net();

}  // namespace meja
