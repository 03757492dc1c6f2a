// Private chat between friends, `server.State<FriendChat>()`: lines wait for their receiver until
// the receiver's client asks for them with the receive flag 1, and the bots answer.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "standin/Core/Server.h"

namespace meja::standin {

class FriendChat {
 public:
  explicit FriendChat(Server& server) : server_(server) {}

  // Delivers at once while the receiver takes chat, and otherwise holds the line and tells the
  // receiver's client, if connected, that lines wait.
  void Send(const Account& from, Account& to, std::string text);
  void SetReceiving(Account& player, bool isOn);
  bool IsReceiving(const Account& player) const;
  // The lines held for the player, by sender id.
  std::size_t HeldFor(const Account& player) const;

 private:
  struct Line {
    int from;
    int64_t time;
    std::string text;
  };

  void Deliver(Account& player);

  Server& server_;
  std::map<int, bool> receiving_;
  std::map<int, std::vector<Line>> held_;
};

}  // namespace meja::standin
