/*
 * Runs the game connection on top of the socket manager, whose events arrive over the bus. A frame
 * that comes in is parsed, then published under its command id, where the handlers added by Listen
 * and ListenRaw receive it; both Send overloads end in SendFrame, which builds the frame. A timer
 * started by Connect measures the silence since the last good frame, and sends heartbeats or
 * connects anew when it lasts too long. isConnected_ follows the socket's events, while isDown_ is
 * what listeners are told and can be true with the socket still open.
 */
#include "Net/Network.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "Common/Functions.h"
#include "Host/Io/AppConst.h"
#include "Host/Runtime/Client.h"
#include "Host/Runtime/Clock.h"
#include "Host/Runtime/Log.h"
#include "Http/Data/GamePlayer.h"
#include "Net/GameServerCmd.h"
#include "Net/NetPacket.h"
#include "Net/Proto/ProxyServer.pb.h"

namespace meja {
namespace {

constexpr double kSilenceSeconds = 3;
// With 3 seconds of silence per step, heartbeats go out after about 3 and 6 seconds, and the
// connection is renewed after about 9.
constexpr int kMaxUnansweredHeartbeats = 2;
constexpr int kFlagPaused = 1;
constexpr int kFlagResumed = 2;

void Trace(std::string_view text, int command = 0) {
  log("<color=#555555>", text, command == 0 ? "" : toHex(command), "</color>");
}

}  // namespace

// The partial parse also accepts a body that lacks required fields; only malformed bytes fail.
bool DecodeMessage(int command, std::string_view body, NetMessage& message) {
  if (message.ParsePartialFromArray(body.data(), static_cast<int>(body.size()))) return true;
  LogError(fmt::format("The body of command {} is no {}", command, message.GetTypeName()));
  return false;
}

Network::Network() : cipher_(Module<AppConst>().sendByteMap, Module<AppConst>().recvByteMap) {
  Trace("Network.Start!!");
  Bus().Listen(scope_, kSocketConnected, [this] { OnConnected(); });
  Bus().Listen(scope_, kSocketMessage, [this](std::string_view frame) { OnMessage(frame); });
  Bus().Listen(scope_, kSocketException, [this] { OnLost("Server Exception!"); });
  Bus().Listen(scope_, kSocketDisconnect, [this] { OnLost("Server Disconnect!"); });
}

void Network::Connect() {
  // Update calls this again for each reconnection, so a timer that already runs is kept and not
  // doubled.
  if (check_.IsEmpty()) {
    ResetSilence();
    check_.Every(0, [this](double elapsed) { Update(elapsed); });
  }
  Trace("Server connecting...");
  NetworkMgr().SendConnect();
}

void Network::Close() {
  // Stopping the timer first ends the automatic reconnection, which would otherwise undo the
  // close.
  check_.Clear();
  NetworkMgr().CloseConnect();
}

bool Network::Send(int command, const NetMessage& message) {
  CheckCommandUse({Direction::Out, command, &message}, further_);
  // Required fields are checked before serializing, so an incomplete message never becomes a
  // frame.
  if (message.IsInitialized()) return SendFrame(command, message.SerializeAsString());
  LogFault(fmt::format("{} lacks {}", message.GetTypeName(), message.InitializationErrorString()));
  return false;
}

bool Network::Send(int command, std::string_view body) {
  CheckCommandUse({Direction::Out, command}, further_);
  return SendFrame(command, body);
}

bool Network::SendFrame(int command, std::string_view body) {
  Trace("Send Message:", command);
  const auto frame = NetPacket{command, std::string(body)}.Build(cipher_);
  if (!frame) {
    LogError(fmt::format("The body of command {} is too long for a frame", command));
    return false;
  }
  // The frame is handed over whatever the state; the result only tells whether the socket counted
  // as connected.
  NetworkMgr().SendMessage(*frame);
  return isConnected_;
}

void Network::SendPauseMsg() { SendHomeFlag(kFlagPaused); }

void Network::SendResumeMsg() { SendHomeFlag(kFlagResumed); }

void Network::ListenRaw(Scope& scope, int command, std::function<void(std::string_view)> handler) {
  CheckCommandUse({Direction::In, command}, further_);
  Subscribe(scope, command, std::move(handler));
}

void Network::Subscribe(Scope& scope, int command, std::function<void(std::string_view)> handler) {
  // The key is the id in decimal, such as "258", and must match the one that OnMessage publishes.
  Bus().Listen(scope, Event<std::string_view>{std::to_string(command)}, std::move(handler));
}

int Network::GetNetDelay() const {
  if (isDown_) return kNoSignal;
  // A delay of 0 means that a heartbeat is still waiting, so the time it has waited so far is
  // shown and grows.
  return netDelay_ != 0 ? netDelay_ : SinceHeartbeat();
}

void Network::OnConnected() {
  isConnected_ = true;
  Trace("Server connected!!");
  ResetSilence();
  SetDown(false);
}

void Network::OnLost(std::string_view what) {
  isConnected_ = false;
  Trace(what);
  SetDown(true);
}

// Listeners hear of a change only, so that the reconnections that fail say nothing new.
void Network::SetDown(bool isDown) {
  // The new state is stored before publishing, so a listener that calls IsDown sees the value it
  // was just told.
  if (std::exchange(isDown_, isDown) != isDown) Bus().Publish(kConnectionDown, isDown);
}

void Network::OnMessage(std::string_view frame) {
  const auto packet = NetPacket::Parse(frame, cipher_);
  if (!packet) return LogError("A frame failed its check byte and was dropped");
  Trace("Receive Message:", packet->command);
  // The lowest keys are the socket's own notifications, which the server must not imitate.
  if (packet->command > NetworkCmd::Message) {
    Bus().Publish(Event<std::string_view>{std::to_string(packet->command)}, packet->message);
  }
  // Any frame that parses counts as a sign of life, not just a heartbeat's answer, and even when
  // its command is too low to be published.
  ResetSilence();
  SetDown(false);
  // An answer within the same millisecond must not read as one that is still awaited.
  if (packet->command == GameServerCmd::Heart_Beat_Res) netDelay_ = std::max(1, SinceHeartbeat());
}

void Network::ResetSilence() {
  silence_ = 0;
  unansweredHeartbeats_ = 0;
}

void Network::Update(double elapsed) {
  silence_ += elapsed;
  if (silence_ <= kSilenceSeconds) return;
  // Starts the next wait, so a failed reconnection is tried again after 3 more seconds and not on
  // every tick.
  silence_ = 0;
  if (isConnected_ && unansweredHeartbeats_ < kMaxUnansweredHeartbeats) {
    SendHeartbeat();
  } else if (Player().IsSignedIn()) {
    // The heartbeats went unanswered: the server is as good as gone until it speaks again.
    SetDown(true);
    Connect();
  }
}

void Network::SendHeartbeat() {
  ++unansweredHeartbeats_;
  Send(GameServerCmd::Heart_Beat_Req);
  heartbeatTime_ = Module<Clock>().UnixMilliseconds();
  netDelay_ = 0;
}

void Network::SendHomeFlag(int flag) {
  HomeMsgFlagReqMsg message;
  message.set_flag(flag);
  Send(GameServerCmd::HomeMsg_FlagReq, message);
}

int Network::SinceHeartbeat() const {
  const int64_t since = Module<Clock>().UnixMilliseconds() - heartbeatTime_;
  // The wall clock can be set back, which would give a negative delay; that reads as 0, and a huge
  // one stops at the largest int.
  return static_cast<int>(std::clamp<int64_t>(since, 0, INT32_MAX));
}

Network& Net() { return Module<Network>(); }

}  // namespace meja
