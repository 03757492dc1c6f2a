// The friends around the friends list: requests, recommendations and the search, the bots who
// accept requests, the daily gifts between friends with a cap on the gold accepted, and the daily
// share reward.
#include <algorithm>
#include <set>

#include "standin/Core/Server.h"
#include "standin/Friends.h"
#include "standin/MoneyRewards.h"

namespace meja::standin {
namespace {

// Handles friend requests, gifts and the share reward, largely through a Mailbox kept for each
// player. MailOf is the way in: it seeds the requests on first use and starts the day anew, so
// handlers go through it and not to the map; hasSentGift reads the map directly and therefore
// checks the day itself. Friendships live in the FriendBook and gold in the account's ledger. A
// request becomes a friendship through Approve, or after a short delay when a bot was asked.
constexpr std::size_t kRequesters = 2;  // Strangers who ask every player at the start.
constexpr int kRecommended = 4;
constexpr int64_t kGiftGold = 50'000;
// Room for exactly three gifts of 50,000.
constexpr int64_t kMostAcceptedADay = 150'000;
constexpr int kGiftsADay = 4;
constexpr int64_t kShareGold = 200'000;
constexpr double kBotAnswerSeconds = 3;
constexpr int kRefused = 1;

// Sender and day together identify a gift in AcceptGift, so the day is kept as the same text that
// GiftList sends out.
struct Gift {
  int from;
  std::string day;
};

// One player's day of gifts and shares, and the requests that wait for an answer.
struct Mailbox {
  // No day yet, so the first MailOf fills in the gifts.
  int64_t today = -1;
  std::vector<Gift> gifts;
  std::set<int> sentTo;
  int64_t accepted = 0;
  bool hasShared = false;
  std::vector<int> requests;
  // Whether the opening strangers have been put in, not whether requests are waiting.
  bool hasRequests = false;
};

struct Mailboxes {
  std::map<int, Mailbox> byPlayer;
};

std::string DayText(Server& server) { return server.clock().Format("%Y-%m-%d"); }

// A new day brings a gift from each of the first friends.
Mailbox& MailOf(Server& server, Account& player) {
  // Makes an empty mailbox on first use. The reference stays good when mailboxes for other players
  // are added.
  Mailbox& mail = server.State<Mailboxes>().byPlayer[player.id];
  // Done once per player and apart from the daily reset, so strangers who have been answered are
  // not put back.
  if (!mail.hasRequests) {
    mail.hasRequests = true;
    const std::vector<Account*> strangers = server.State<FriendBook>().Strangers(player);
    for (std::size_t index = 0; index < std::min(kRequesters, strangers.size()); ++index) {
      mail.requests.push_back(strangers[index]->id);
    }
  }
  // What follows runs at the first call of a day. Gifts not accepted by then are dropped, while
  // requests stay.
  if (mail.today == server.Today()) return mail;
  mail.today = server.Today();
  mail.sentTo.clear();
  mail.accepted = 0;
  mail.hasShared = false;
  mail.gifts.clear();
  const std::vector<Account*> friends = server.State<FriendBook>().FriendsOf(player);
  // With six friends the first four give, with two both do, and with none the list stays empty.
  for (int index = 0; index < std::min<int>(kGiftsADay, std::ssize(friends)); ++index) {
    mail.gifts.push_back({friends[index]->id, DayText(server)});
  }
  return mail;
}

// A list read by position, so its order must not change on its own; GiftList uses the same order
// after the day.
Json Person(const Account& person) {
  return Json::List({person.id, person.name, person.sex, "", person.vip});
}

Json FriendRecord(Server& server, const Account& person) {
  FriendBook& book = server.State<FriendBook>();
  return {{"mid", person.id},
          {"nick", person.name},
          {"sex", person.sex},
          {"fbuid", ""},
          {"site", book.OnlineState(person)},
          {"ante", book.RoomAnte(person)},
          {"vip", person.vip}};
}

Reply Requests(Server& server, Account& player) {
  Json list = Json::List();
  for (const int id : MailOf(server, player).requests) {
    // An id without an account is left out of the answer but stays in the mailbox.
    if (const Account* asker = server.accounts().Find(id)) list.Push(Person(*asker));
  }
  return Json{{"qty", 100}, {"list", list}};
}

// Type 1 befriends the asker and gives the new friend's record; another value turns the request
// down with an empty answer. Only an id among the player's own requests is taken, so this call
// makes no friendship without a request on file.
Reply Approve(Server& server, Account& player, const Json& params) {
  Mailbox& mail = MailOf(server, player);
  const int asker = params["tomid"].Int();
  const auto request = std::ranges::find(mail.requests, asker);
  Account* person = server.accounts().Find(asker);
  if (request == mail.requests.end() || !person) {
    return Reply::Error(kRefused, "This request is no longer there.");
  }
  // Erased for a yes and a no alike, so a second answer to the same request is refused.
  mail.requests.erase(request);
  if (params["type"].Int() != 1) return Json::Object();
  server.State<FriendBook>().Befriend(player, *person);
  return FriendRecord(server, *person);
}

// Shuffles its own list before taking four, so repeated calls can propose different people. Fewer
// than four strangers give a shorter list.
Reply Recommend(Server& server, Account& player) {
  std::vector<Account*> strangers = server.State<FriendBook>().Strangers(player);
  server.random().Shuffle(strangers);
  Json list = Json::List();
  for (const Account* person : strangers) {
    if (std::ssize(list.Items()) == kRecommended) break;
    list.Push(Person(*person));
  }
  return Json{{"list", list}};
}

Reply Search(Server& server, Account& player, const Json& params) {
  const Account* person = server.accounts().Find(params["tomid"].Int());
  if (!person) return Reply::Error(kRefused, "There is no such player.");
  Json found = FriendRecord(server, *person);
  // The same online state goes out under two keys, site and status.
  found.Set("status", found["site"]);
  found.Set("money", person->gold.balance());
  found.Set("exp", person->exp);
  found.Set("isfriend", server.State<FriendBook>().AreFriends(player, *person) ? 1 : 0);
  return found;
}

// A real player gets a request to answer through Approve, while a bot's friendship comes from a
// timer. Both paths give an empty answer, so the caller does not learn here whether a friendship
// follows.
Reply AddFriend(Server& server, Account& player, const Json& params) {
  Account* person = server.accounts().Find(params["tomid"].Int());
  if (!person || person->id == player.id) return Reply::Error(kRefused, "There is no such player.");
  if (server.State<FriendBook>().AreFriends(player, *person))
    return Reply::Error(kRefused, "You are friends already.");
  if (!person->isBot) {
    std::vector<int>& waiting = MailOf(server, *person).requests;
    // Asking again while the request still waits adds no second entry.
    if (std::ranges::count(waiting, player.id) == 0) waiting.push_back(player.id);
    return Json::Object();
  }
  // A bot says yes a moment later.
  server.After(kBotAnswerSeconds, [&server, &player, person] {
    // Runs after AddFriend has returned, with the accounts held by reference and pointer, so both
    // must still be at the same address by then.
    server.State<FriendBook>().Befriend(player, *person);
  });
  return Json::Object();
}

Reply GiftList(Server& server, Account& player) {
  Json list = Json::List();
  for (const Gift& gift : MailOf(server, player).gifts) {
    if (const Account* sender = server.accounts().Find(gift.from)) {
      // The day goes out with the gift because AcceptGift wants it back.
      list.Push(Json::List({gift.day, sender->id, sender->name, sender->sex, "", sender->vip}));
    }
  }
  return Json{{"list", list}, {"max_accept_money", kMostAcceptedADay}};
}

// Past the day's cap a gift stays where it is, and brings nothing.
Reply AcceptGift(Server& server, Account& player, const Json& params) {
  Mailbox& mail = MailOf(server, player);
  // Both sender and day must match, so an answer to yesterday's list does not take today's gift
  // from the same friend.
  const auto gift = std::ranges::find_if(mail.gifts, [&params](const Gift& waiting) {
    return waiting.from == params["tomid"].Int() && waiting.day == params["day"].Text();
  });
  if (gift == mail.gifts.end()) return Reply::Error(kRefused, "This gift is no longer there.");
  // With 100,000 accepted, a third gift makes exactly 150,000 and passes; a fourth would make
  // 200,000. The reply is then a success with a reward of 0, not an error.
  if (mail.accepted + kGiftGold > kMostAcceptedADay) {
    return Json{{"reward", 0}, {"money", player.gold.balance()}};
  }
  // The iterator is invalid from here on, so nothing below may read the gift.
  mail.gifts.erase(gift);
  mail.accepted += kGiftGold;
  player.gold.Credit(kGiftGold, "friend gift");
  return Json{{"reward", kGiftGold}, {"money", player.gold.balance()}};
}

// A bot thanks the player with a gift of its own.
Reply SendGift(Server& server, Account& player, const Json& params) {
  Mailbox& mail = MailOf(server, player);
  Account* person = server.accounts().Find(params["tomid"].Int());
  if (!person || !server.State<FriendBook>().AreFriends(player, *person)) {
    return Reply::Error(kRefused, "You can only send gifts to friends.");
  }
  // The insert fails for an id already in the set, which limits the player to one gift per friend
  // a day. MailOf empties the set when the day changes.
  if (!mail.sentTo.insert(person->id).second) {
    return Reply::Error(kRefused, "You sent this friend a gift today.");
  }
  const bool hasGiftFrom = std::ranges::any_of(
      mail.gifts, [person](const Gift& gift) { return gift.from == person->id; });
  // A bot gives no second gift while one from it still waits. If its morning gift has been
  // accepted, sending to it brings another the same day.
  if (person->isBot && !hasGiftFrom) mail.gifts.push_back({person->id, DayText(server)});
  return Json::Object();
}

Reply ClaimShare(Server& server, Account& player, const Json& params) {
  Mailbox& mail = MailOf(server, player);
  // This refusal comes before hasShared is set, so the player can still claim later in the day.
  if (params["access_token"].Text().empty()) return Reply::Error(kRefused, "Not signed in.");
  if (mail.hasShared) return Reply::Error(kRefused, "You have shared today already.");
  mail.hasShared = true;
  player.gold.Credit(kShareGold, "fbshare");
  return Json{{"reward", kShareGold}, {"money", player.gold.balance()}, {"shared", 1}};
}

}  // namespace

void AddSocial(Server& server) {
  // Looks without calling MailOf, so asking about a player makes no mailbox and starts no day. The
  // day must be compared because sentTo keeps the names of an earlier day until the next MailOf.
  server.State<FriendBook>().hasSentGift = [&server](const Account& from, const Account& to) {
    const Mailboxes& mail = server.State<Mailboxes>();
    const auto found = mail.byPlayer.find(from.id);
    return found != mail.byPlayer.end() && found->second.today == server.Today() &&
           found->second.sentTo.contains(to.id);
  };
  server.OnMethod("Friend.apply",
                  [&server](Account& player, const Json&) { return Requests(server, player); });
  server.OnMethod("Friend.approve", [&server](Account& player, const Json& params) {
    return Approve(server, player, params);
  });
  server.OnMethod("Friend.recommend",
                  [&server](Account& player, const Json&) { return Recommend(server, player); });
  server.OnMethod("Friend.search", [&server](Account& player, const Json& params) {
    return Search(server, player, params);
  });
  server.OnMethod("Friend.addfriend", [&server](Account& player, const Json& params) {
    return AddFriend(server, player, params);
  });
  server.OnMethod("Friend.giftList",
                  [&server](Account& player, const Json&) { return GiftList(server, player); });
  server.OnMethod("Friend.acceptGift", [&server](Account& player, const Json& params) {
    return AcceptGift(server, player, params);
  });
  server.OnMethod("Friend.sendGift", [&server](Account& player, const Json& params) {
    return SendGift(server, player, params);
  });
  server.OnMethod("Facebook.shareCallback", [&server](Account& player, const Json&) {
    // Reports the state and pays nothing; the gold comes through claimByType below. Going through
    // MailOf makes yesterday's share read as 0.
    return Json{{"shared", MailOf(server, player).hasShared ? 1 : 0}};
  });
  // The claim is reached by its type name in MoneyRewards, not as a method of its own.
  server.State<MoneyRewards>().claimByType["fbshare"] =
      [&server](Account& player, const Json& params) { return ClaimShare(server, player, params); };
}

}  // namespace meja::standin
