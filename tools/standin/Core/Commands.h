// A table of handlers for socket commands. The server has one, and so has each room.
#pragma once

#include <functional>
#include <map>
#include <string_view>

#include "Net/Network.h"

namespace meja::standin {

struct Account;

class Commands {
 public:
  using RawHandler = std::function<void(Account& player, std::string_view body)>;

  // The handler takes `(Account&, const Message&)`, and replaces the one before it.
  template <class Message, class Handler>
  void OnCommand(int command, Handler handler) {
    CheckCommandUse({Direction::Out, command, &Message::default_instance()});
    Keep(command, [command, handler](Account& player, std::string_view body) {
      Message message;
      if (DecodeMessage(command, body, message)) handler(player, message);
    });
  }
  // For a command without a body, or one whose body is not read.
  void OnCommand(int command, std::function<void(Account& player)> handler);
  // For a body of JSON text, or one that is only passed on.
  void OnRawCommand(int command, RawHandler handler);

  // False when the command has no handler here.
  bool Dispatch(Account& player, int command, std::string_view body) const;

 private:
  void Keep(int command, RawHandler handler);

  std::map<int, RawHandler> handlers_;
};

}  // namespace meja::standin
