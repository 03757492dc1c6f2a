// The friend list and its refresh, and the deletion of a friend.
#include "standin/Friends.h"

#include <algorithm>
#include <iterator>

#include "Common/GameType.h"

namespace meja::standin {
namespace {

constexpr int kRefused = 1;
constexpr int kFriendLimit = 100;
constexpr int kRefreshSeconds = 30;
constexpr int64_t kBotAnte = 1000;

// A bot is in the lobby, at a QiuQiu or hold'em table, or offline, by its place among the bots.
constexpr int kBotStates[] = {0, GameId(GameType::Game99), -1, GameId(GameType::GamePoker), -1};

Json Entry(FriendBook& book, const Account& player, const Account& person) {
  // The function is empty until a feature sets it, and calling an empty std::function throws, so
  // it is tested first; unset counts as no gift.
  const bool sent = book.hasSentGift && book.hasSentGift(player, person);
  return Json::List({person.id, person.name, person.sex, "", book.OnlineState(person),
                     book.RoomAnte(person), 0, sent ? 1 : 0, person.vip});
}

Json RefreshEntry(FriendBook& book, const Account& player, const Account& person) {
  const bool sent = book.hasSentGift && book.hasSentGift(player, person);
  return Json::List({person.id, book.OnlineState(person), book.RoomAnte(person), 0, sent ? 1 : 0});
}

}  // namespace

// Fills a list on its first use only. The entry then stays, so a player who deletes every friend
// does not get the first bots back. Bots and newcomers start empty, which leaves a starting
// friendship in the player's list alone.
std::vector<int>& FriendBook::Ids(const Account& player) {
  const auto [found, isNew] = friends_.try_emplace(player.id);
  if (isNew && !player.isBot && !player.isNewcomer) {
    const std::vector<Account*>& bots = server_.accounts().bots();
    for (std::size_t i = 0; i < std::min(kFirstFriends, bots.size()); ++i) {
      found->second.push_back(bots[i]->id);
    }
  }
  return found->second;
}

std::vector<Account*> FriendBook::FriendsOf(const Account& player) {
  std::vector<Account*> people;
  for (const int id : Ids(player)) {
    // Ids without an account are passed over here but stay in the list.
    if (Account* person = server_.accounts().Find(id)) people.push_back(person);
  }
  return people;
}

bool FriendBook::AreFriends(const Account& a, const Account& b) {
  const std::vector<int>& ids = Ids(a);
  return std::ranges::find(ids, b.id) != ids.end();
}

bool FriendBook::Befriend(Account& a, Account& b) {
  if (a.id == b.id || AreFriends(a, b)) return false;
  Ids(a).push_back(b.id);
  // The other side is checked separately because starting friendships are one-sided. If `a` is a
  // bot and `b` a player who began with it, only the bot's list lacks an entry, and a plain push
  // would list the bot twice for `b`.
  if (!AreFriends(b, a)) Ids(b).push_back(a.id);
  return true;
}

// The result tells only whether `a` listed `b`. The other list is cleared either way, and for a
// starting friend it may hold nothing to erase.
bool FriendBook::Unfriend(Account& a, Account& b) {
  const bool was = std::erase(Ids(a), b.id) > 0;
  std::erase(Ids(b), a.id);
  return was;
}

std::vector<Account*> FriendBook::Strangers(const Account& player) {
  std::vector<Account*> people;
  for (Account* bot : server_.accounts().bots()) {
    if (!AreFriends(player, *bot)) people.push_back(bot);
  }
  return people;
}

int FriendBook::OnlineState(const Account& player) {
  if (!player.isBot) {
    if (!server_.IsOnline(player)) return -1;
    const Room* const room = server_.rooms().Of(player);
    return room ? GameId(room->game()) : 0;
  }
  const std::vector<Account*>& bots = server_.accounts().bots();
  // Compares addresses, so `player` must be the very object in the bot list, not a copy. Place 6
  // gives 6 % 5 = 1, the Game99 id; place 4 gives -1, offline.
  const auto place = std::ranges::find(bots, &player);
  return kBotStates[std::distance(bots.begin(), place) % std::size(kBotStates)];
}

int64_t FriendBook::RoomAnte(const Account& player) {
  return OnlineState(player) > 0 ? kBotAnte : 0;
}

void AddFriends(Server& server) {
  FriendBook& book = server.State<FriendBook>();
  server.OnMethod("Friend.friends", [&book](Account& player, const Json&) {
    Json list = Json::List();
    for (const Account* person : book.FriendsOf(player)) list.Push(Entry(book, player, *person));
    return Json{{"qty", kFriendLimit}, {"refresh_interval", kRefreshSeconds}, {"list", list}};
  });
  server.OnMethod("Friend.refresh", [&book](Account& player, const Json&) {
    Json list = Json::List();
    for (const Account* person : book.FriendsOf(player)) {
      list.Push(RefreshEntry(book, player, *person));
    }
    return Json{{"list", list}};
  });
  server.OnMethod("Friend.delfriend", [&server, &book](Account& player, const Json& params) {
    Account* person = server.accounts().Find(params["tomid"].Int());
    // Unfriend does the deletion inside this test, once the account is known to exist. Repeating a
    // successful request is therefore refused.
    if (!person || !book.Unfriend(player, *person)) {
      return Reply::Error(kRefused, "This player is not your friend.");
    }
    return Reply(Json{{"tomid", person->id}});
  });
}

}  // namespace meja::standin
