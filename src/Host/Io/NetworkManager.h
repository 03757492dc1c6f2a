// The game socket as whole frames, connected to the address that the login answer gave.
#pragma once

#include <string_view>

#include "Host/Io/FrameSplitter.h"
#include "Host/Runtime/EventBus.h"

namespace meja {

// The socket's notifications on the bus.
inline constexpr Event<> kSocketConnected{"17"};
inline constexpr Event<> kSocketException{"18"};
inline constexpr Event<> kSocketDisconnect{"19"};
inline constexpr Event<std::string_view> kSocketMessage{"20"};  // One whole frame.

class NetworkManager {
 public:
  // Replaces the connection that is up. One that is being made gets 10 seconds first.
  void SendConnect();
  void SendMessage(std::string_view frame);
  // Also raises the disconnect notification.
  void CloseConnect();

 private:
  void Receive(std::string_view bytes);
  void Forget();

  FrameSplitter frames_;
  Scope connection_;
  double connectingUntil_ = 0;
};

NetworkManager& NetworkMgr();

}  // namespace meja
