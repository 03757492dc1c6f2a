// Players' profiles: what another player sees of one, and the editing of one's own name and sex.
#include "standin/Core/Server.h"
#include "standin/Gifts.h"

namespace meja::standin {
namespace {

constexpr int kRefused = 1;
constexpr std::size_t kLongestName = 100;  // In bytes.
constexpr int kRankedPlayers = 500;

// What a profile shows beyond the search by id: the gifts and the tournament rank.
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
  server.Extend("Friend.search",
                [&server](Account&, const Json& params) { return ProfileMembers(server, params); });
  server.OnMethod("Base.updateUser",
                  [](Account& player, const Json& params) { return UpdateUser(player, params); });
}

}  // namespace meja::standin
