// Who is whose friend in the stand-in, `server.State<Circles>()`. Every player starts with the
// first bots as friends; accepted requests add more, and a deletion takes one away.
#pragma once

#include <map>
#include <vector>

#include "standin/Core/Server.h"

namespace meja::standin {

class Circles {
 public:
  explicit Circles(Server& server) : server_(server) {}

  std::vector<Account*> FriendsOf(const Account& player);
  bool AreFriends(const Account& player, const Account& other);
  void Befriend(Account& player, Account& other);
  void Unfriend(Account& player, Account& other);
  // Where a bot is now: below 0 offline, 0 the lobby, above 0 a game's id.
  static int SiteOf(const Account& person);

 private:
  std::vector<int>& Of(const Account& player);

  Server& server_;
  std::map<int, std::vector<int>> friendIds_;
};

}  // namespace meja::standin
