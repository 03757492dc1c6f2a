// Players' profiles: what another player sees of one, and the editing of one's own name and sex.
#include "standin/Friends.h"
#include "standin/Gifts.h"

namespace meja::standin {
namespace {

constexpr int kRefused = 1;
constexpr std::size_t kLongestName = 100;  // In bytes.
constexpr int kRankedPlayers = 500;

// The bare record; the profile's own members are added to any answer of "Friend.search".
Reply Search(Server& server, Account& player, const Json& params) {
  const Account* person = server.accounts().Find(params["tomid"].Int());
  if (!person) return Reply::Error(kRefused, "There is no such player.");
  FriendBook& friends = server.State<FriendBook>();
  const int site = friends.OnlineState(*person);
  return Json{{"mid", person->id},
              {"nick", person->name},
              {"sex", person->sex},
              {"fbuid", ""},
              {"status", site},
              {"site", site},
              {"money", person->gold.balance()},
              {"exp", person->exp},
              {"vip", person->vip},
              {"isfriend", friends.AreFriends(player, *person) ? 1 : 0}};
}

Json ProfileMembers(Server& server, const Json& params) {
  const Account* person = server.accounts().Find(params["tomid"].Int());
  if (!person) return Json::Object();
  Json members{{"gift", OwnedGifts(server, *person)}};
  // Bots with an even id have played tournaments.
  if (person->isBot && person->id % 2 == 0) {
    members.Set("match_rank", std::to_string(person->id % kRankedPlayers + 1));
  }
  return members;
}

Reply UpdateUser(Account& player, const Json& params) {
  const std::string name = params["nick"].Text();
  if (name.empty() || name.size() > kLongestName) {
    return Reply::Error(kRefused, "This name cannot be used.");
  }
  player.name = name;
  player.sex = params["sex"].Int() == 1 ? 1 : 0;
  return Json::Object();
}

}  // namespace

void AddProfile(Server& server) {
  server.OnMethod("Friend.search", [&server](Account& player, const Json& params) {
    return Search(server, player, params);
  });
  server.Extend("Friend.search",
                [&server](Account&, const Json& params) { return ProfileMembers(server, params); });
  server.OnMethod("Base.updateUser",
                  [](Account& player, const Json& params) { return UpdateUser(player, params); });
}

}  // namespace meja::standin
