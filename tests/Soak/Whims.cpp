#include "Soak/Whims.h"

#include "Http/Data/VipConfig.h"
#include "Net/Proto/GlobalProtobuf.pb.h"
#include "standin/Tables/BettingTable.h"

namespace meja::soak {
namespace {

constexpr const char* kSwitches[] = {"paycancel", "payconfirm", "firstpay", "otherpay",
                                     "season_pop"};
constexpr int64_t kFortunes[] = {0, 3'000, 500'000, 20'000'000, 20'000'000, 5'000'000'000};
constexpr int kKickOutReasons[] = {KICKOUT_TIMEOUT, KICKOUT_SERVER_RETIRED, KICKOUT_OVER_OUT};
constexpr double kSetsSwitch = 0.3;
constexpr double kSeatsAtOnce = 0.8;
constexpr double kKickOut = 0.002;
constexpr double kStandUp = 0.002;

}  // namespace

Whims::Whims(TestServer& server, Dice& dice) : server_(server), dice_(dice) {
  server_.Extend("User.login", [this](standin::Account&) {
    Json switches = Json::Object();
    for (const char* name : kSwitches) {
      if (dice_.Chance(kSetsSwitch)) switches.Set(name, dice_.Int(0, 1));
    }
    return Json{{"switch", switches}};
  });
}

void Whims::ChangeFortune() {
  standin::Account& player = server_.account();
  server_.rooms().Leave(player);
  player.gold.Set(dice_.OneOf(kFortunes));
  player.vip = dice_.Int(0, VipConfig::MaxLevel);
  player.vipMax = std::max(player.vip, player.vipMax);
  journal_.Note(fmt::format("  server: sets {} gold, VIP {}", player.gold.balance(), player.vip));
}

void Whims::Indulge() {
  server_.State<standin::TableScript>().autoSit = dice_.Chance(kSeatsAtOnce);
  standin::Account& player = server_.account();
  standin::BettingTable* table = standin::BettingTable::Of(server_, player);
  if (!table || MatchGame(table->game())) return;
  if (dice_.Chance(kKickOut)) {
    journal_.Note("  server: kicks the player out");
    table->KickOut(player, dice_.OneOf(kKickOutReasons));
  } else if (standin::Seat* seat = table->SeatOf(player); seat && dice_.Chance(kStandUp)) {
    journal_.Note("  server: stands the player up");
    table->StandUp(*seat);
  }
}

}  // namespace meja::soak
