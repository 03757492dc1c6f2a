#include "Host/Io/NetworkManager.h"

#include "Host/Io/AppConst.h"
#include "Host/Io/SocketTransport.h"
#include "Host/Runtime/Client.h"
#include "Host/Runtime/Log.h"

namespace meja {

void NetworkManager::SendConnect() {
  Forget();
  const AppConst& settings = Module<AppConst>();
  Module<SocketTransport>().Connect(
      settings.socketAddress, settings.socketPort,
      {.connected = {connection_, [] { Bus().Publish(kSocketConnected); }},
       .received = {connection_, [this](std::string_view bytes) { Receive(bytes); }},
       .failed = {connection_, [] { Bus().Publish(kSocketException); }},
       .disconnected = {connection_, [] { Bus().Publish(kSocketDisconnect); }}});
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
  frames_ = {};
}

NetworkManager& NetworkMgr() { return Module<NetworkManager>(); }

}  // namespace meja
