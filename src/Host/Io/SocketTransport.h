// One TCP connection as a stream of bytes, provided by the shell or by a test.
#pragma once

#include <string>
#include <string_view>

#include "Host/Runtime/Scope.h"

namespace meja {

class SocketTransport {
 public:
  // None of these runs inside a call to the transport.
  struct Events {
    Callback<> connected;
    Callback<std::string_view> received;  // Any number of bytes, with no regard to frames.
    Callback<> failed;
    Callback<> disconnected;
  };

  virtual ~SocketTransport() = default;
  // Silently replaces the connection that is up or being made.
  virtual void Connect(const std::string& address, int port, Events events) = 0;
  // Bytes sent while no connection is up are dropped.
  virtual void Send(std::string_view bytes) = 0;
  // Sends what is buffered and closes; no event follows.
  virtual void Close() = 0;
};

}  // namespace meja
