#include "Host/Io/NetworkManager.h"

#include "Host/Io/AppConst.h"
#include "Host/Io/SocketTransport.h"
#include "Host/Runtime/Client.h"
#include "Host/Runtime/Log.h"
#include "Host/Runtime/Scheduler.h"

namespace meja {
namespace {

// A slow link may need longer to connect than the game waits before it asks again.
constexpr double kConnectSeconds = 10;

}  // namespace

void NetworkManager::SendConnect() {
  if (GameTime() < connectingUntil_) return;
  Forget();
  connectingUntil_ = GameTime() + kConnectSeconds;
  const auto report = [this](Event<> outcome) {
    return Callback<>(connection_, [this, outcome] {
      connectingUntil_ = 0;
      Bus().Publish(outcome);
    });
  };
  const AppConst& settings = Module<AppConst>();
  Module<SocketTransport>().Connect(
      settings.socketAddress, settings.socketPort,
      {.connected = report(kSocketConnected),
       .received = {connection_, [this](std::string_view bytes) { Receive(bytes); }},
       .failed = report(kSocketException),
       .disconnected = report(kSocketDisconnect)});
}

void NetworkManager::SendMessage(std::string_view frame) { Module<SocketTransport>().Send(frame); }

void NetworkManager::CloseConnect() {
  Forget();
  Module<SocketTransport>().Close();
  Bus().Publish(kSocketDisconnect);
}

void NetworkManager::Receive(std::string_view bytes) {
  frames_.Append(bytes);
  // A listener that closes or renews the connection empties the splitter, which ends the loop.
  while (const auto frame = frames_.Next()) Bus().Publish(kSocketMessage, *frame);
  if (!frames_.IsBroken()) return;
  LogError("The server sent a frame shorter than its header; the connection is closed");
  CloseConnect();
}

void NetworkManager::Forget() {
  connection_.Clear();
  connectingUntil_ = 0;
  frames_ = {};
}

NetworkManager& NetworkMgr() { return Module<NetworkManager>(); }

}  // namespace meja
