// The far end of real TCP connections on this machine, for the tests of the transports.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace meja {

// Runs the real event loop. False when the condition does not come to hold in a generous time.
bool RunEventsUntil(const std::function<bool()>& condition);

// Talks over the connection that it accepted last.
class LoopbackPeer {
 public:
  LoopbackPeer();
  ~LoopbackPeer();

  int port() const;
  void StopListening();
  void Send(std::string_view bytes);
  void HangUp();

  std::string received;
  int accepted = 0;
  int ended = 0;

 private:
  struct Sockets;
  std::unique_ptr<Sockets> sockets_;
};

}  // namespace meja
