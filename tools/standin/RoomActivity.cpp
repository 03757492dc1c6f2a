// The room activity that the QiuQiu tables show: a free turn of the lucky wheel for every few hands
// won there today, up to a day's most.
#include <algorithm>

#include "standin/Core/Server.h"
#include "standin/FreeGold.h"

namespace meja::standin {
namespace {

constexpr int kQiuQiu = 8;
constexpr int64_t kWinsForATurn = 3;
constexpr int64_t kTurnsADay = 6;

}  // namespace

void AddRoomActivity(Server& server) {
  server.Extend("User.login", Json::Parse(R"({"switch": {"luckywheel": 1}})"));
  server.Extend("Base.init", [&server](Account& player) {
    const int64_t wins = WinsToday(server, player, kQiuQiu);
    const int64_t turns = std::min(wins / kWinsForATurn, kTurnsADay);
    return Json{{"wheel_room_icon",
                 {{"game_id", Json::List().Push(kQiuQiu)},
                  {"times", turns},
                  {"maxtimes", kTurnsADay},
                  {"num", wins - turns * kWinsForATurn},
                  {"cnt", kWinsForATurn}}}};
  });
}

}  // namespace meja::standin
