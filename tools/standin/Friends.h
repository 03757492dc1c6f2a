// Who is whose friend, `server.State<FriendBook>()`. A player starts with the first bots as
// friends, in that order; the other bots are strangers, to be recommended, found and asked.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "standin/Core/Server.h"

namespace meja::standin {

class FriendBook {
 public:
  // How many bots a player starts with as friends.
  static constexpr std::size_t kFirstFriends = 13;

  explicit FriendBook(Server& server) : server_(server) {}

  // In the order in which they became friends.
  std::vector<Account*> FriendsOf(const Account& player);
  bool AreFriends(const Account& a, const Account& b);
  // Both ways. False for one player twice, or friends already.
  bool Befriend(Account& a, Account& b);
  bool Unfriend(Account& a, Account& b);
  // The bots who are not the player's friends, in their order.
  std::vector<Account*> Strangers(const Account& player);
  // Where a player is, as the friend answers give it: -1 offline, 0 the lobby, or a game's id.
  int OnlineState(const Account& player);
  // The ante of the player's room; 0 outside one.
  int64_t RoomAnte(const Account& player);

  // Whether `from` has sent `to` a gift today. The gifts' feature sets it.
  std::function<bool(const Account& from, const Account& to)> hasSentGift;

 private:
  std::vector<int>& Ids(const Account& player);

  Server& server_;
  std::map<int, std::vector<int>> friends_;
};

}  // namespace meja::standin
