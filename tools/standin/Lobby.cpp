// What the lobby shows: room lists, jackpot pools, the wealth rank and the day's rounds.
#include <algorithm>

#include "Net/GameServerCmd.h"
#include "Net/Proto/ProxyServer.pb.h"
#include "standin/Core/Server.h"
#include "standin/FreeGold.h"
#include "standin/Friends.h"
#include "standin/RoomLevels.h"

namespace meja::standin {
namespace {

// Answers the lobby's two commands by pushing messages to the player who asked, and its two
// methods with JSON. Room lists and pools are worked out anew at each request, from the room
// levels, the random source and the server's time, and nothing is stored. The rank sorts accounts
// by gold in hand and in the bank, among all players or among the asker's friends.
constexpr int kBusiestRoom = 2400;
constexpr int kPoolInterval = 30;
constexpr int64_t kFirstPool = 8'200'000'000;
constexpr int64_t kPoolGrowthASecond = 41'730;
constexpr std::size_t kRankLength = 20;
constexpr int kRoundsForPlayGift = 20;

OnlineUserCntPushMsg RoomList(Server& server, GameType game, int64_t money) {
  OnlineUserCntPushMsg list;
  list.set_game_id(GameId(game));
  list.set_recommend_level(RecommendedLevel(game, money));
  for (int number = 1; number <= kRoomLevelCount; ++number) {
    const RoomLevel level = GetRoomLevel(game, number);
    // Rooms empty fast as the number rises: 2400, 600, then 2400 / 9 = 266. The random part stays
    // below the crowd, so room 1 never shows 4800. The remainder needs a crowd above 0, which
    // holds up to room 48, as 49 * 49 = 2401 would give 0.
    const int crowd = kBusiestRoom / (number * number);
    PlaceInfo& place = *list.add_place_info();
    place.set_level(number);
    place.set_user_cnt(crowd + static_cast<int>(server.random().Next() % crowd));
    place.set_min_carray(level.minCarry);
    place.set_round_money(level.stake);
    // The blinds and the level name are set for poker alone; other games leave these fields unset.
    if (game != GameType::GamePoker) continue;
    place.set_small_blind(level.stake);
    place.set_big_blind(level.bigBlind());
    place.set_lvl_name(level.tier + 1);
  }
  return list;
}

GoldPoolRepMsg Pools(const Server& server) {
  GoldPoolRepMsg pools;
  pools.set_next_tm(kPoolInterval);
  // The pool depends on time alone, so players who ask at the same moment see the same sum. After
  // 60 seconds it has grown by 2,503,800, to 8,202,503,800.
  int64_t money = kFirstPool + static_cast<int64_t>(server.time() * kPoolGrowthASecond);
  for (const GameType hall : {GameType::Game99H, GameType::GameSakongH}) {
    GoldPoolInfo& pool = *pools.add_pool_info();
    pool.set_game_id(GameId(hall));
    pool.set_pool_money(money);
    // The step comes after the sum is set: the first hall shows the plain sum, the second that sum
    // plus its part by the first hall's id.
    money += money / GameId(hall);
  }
  return pools;
}

// Takes a pointer so that it can serve as the sort's projection.
int64_t Wealth(const Account* player) { return player->gold.balance() + player->bankMoney; }

// The friends' rank holds the asker too, as a player's own place among friends.
Json WealthRank(Server& server, Account& asker, bool ofFriends) {
  std::vector<const Account*> players;
  if (ofFriends) {
    for (const Account* person : server.State<FriendBook>().FriendsOf(asker))
      players.push_back(person);
    players.push_back(&asker);
  } else {
    for (const Account& player : server.accounts().all()) players.push_back(&player);
  }
  // Richest first. Equal players keep the order they were gathered in, so the asker comes after
  // friends of the same wealth.
  std::ranges::stable_sort(players, std::greater(), Wealth);
  // Cut after the sort, so the richest stay. The minimum keeps a short list from being filled up
  // with null pointers.
  players.resize(std::min(players.size(), kRankLength));

  Json list = Json::List();
  int rank = 0;
  int myRank = 0;
  for (const Account* player : players) {
    list.Push({{"rank", ++rank},
               {"mid", player->id},
               {"nick", player->name},
               {"fbuid", ""},
               {"sex", player->sex},
               {"money", Wealth(player)},
               {"vip", player->vip},
               {"site", server.State<FriendBook>().OnlineState(*player)}});
    // An asker below the cut is never met here and keeps rank 0: the 21st richest gets "myrank" 0.
    if (player == &asker) myRank = rank;
  }
  return {{"list", list}, {"myrank", myRank}};
}

}  // namespace

void AddLobby(Server& server) {
  server.OnCommand<GetOnlineUserCntReqMsg>(
      GameServerCmd::Online_User_Req, [&server](Account& player, const auto& request) {
        server.Push(player, GameServerCmd::Online_User_Push,
                    RoomList(server, ToGameType(request.game_id()), request.user_money()));
      });
  server.OnCommand(GameServerCmd::Get_GoldPool_Req, [&server](Account& player) {
    server.Push(player, GameServerCmd::GoldPool_Res, Pools(server));
  });
  server.OnMethod("Rank.wealth", [&server](Account& player, const Json& params) {
    return WealthRank(server, player, params["type"].Text() == "friends");
  });
  server.OnMethod("Base.todayPlayInfo", [&server](Account& player, const Json&) {
    return Json{{"today_play", HandsToday(server, player)}, {"need_nums", kRoundsForPlayGift}};
  });
}

}  // namespace meja::standin
