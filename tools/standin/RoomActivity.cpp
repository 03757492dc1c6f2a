// The room activity that the QiuQiu tables show: a spin of the lucky wheel for every few hands
// won there today, which the wheel's earn button takes, up to a day's most.
#include "standin/Core/Server.h"
#include "standin/Luckwheel.h"

namespace meja::standin {

void AddRoomActivity(Server& server) {
  server.Extend("User.login", Json::Parse(R"({"switch": {"luckywheel": 1}})"));
  server.Extend("Base.init", [&server](Account& player) {
    Json record = WheelPlay(server, player);
    record.Set("game_id", Json::List().Push(Luckwheel::kGame));
    record.Set("maxtimes", Luckwheel::kSpinsADay);
    return Json{{"wheel_room_icon", record}};
  });
}

}  // namespace meja::standin
