/*
 * Maps the action names that entries and web pages send to code, through one constant table of
 * name, closing order, served check and runner. The lookups scan that table and give out the
 * matching row; the centre then calls the row's runner and closes itself in the row's order. The
 * table lives for the whole run, so a row's address may be kept in a callback.
 */
#include "Controller/Dialog/Activity/ActivityActions.h"

#include <optional>

#include "Common/Destinations/Lobby.h"
#include "Common/Destinations/Rewards.h"
#include "Common/Destinations/Store.h"
#include "Common/GameType.h"
#include "Controller/GameCtrl.h"
#include "Host/Runtime/Client.h"
#include "Host/Sdk/App.h"
#include "Host/Sdk/Social.h"
#include "Http/Data/GameConfig.h"

namespace meja {
namespace {

using enum ActivityAction::Close;

template <class Screen>
bool Served() {
  return Navigate().Has<Screen>();
}
bool Always() { return true; }

template <class Screen>
bool OpenScreen(const Json&) {
  return Navigate().Open(Screen{});
}

bool OpenFansPage(const Json&) {
  Module<Social>().OpenFacebook(Config().fansUrl);
  return true;
}

bool OpenBrowser(const Json& args) {
  const std::string url = args["url"].Text();
  if (url.empty()) return false;
  Module<App>().OpenURL(url);
  return true;
}

// `game` may come as a number or as numeric text; anything else names no game.
std::optional<int> GameOf(const Json& args) {
  const Json& game = args["game"];
  const int id = game.Int(-1);
  // Negative numbers are refused together with the fallback -1, while 0 passes on to the table
  // check.
  if (id < 0 || game.Int(-2) != id) return std::nullopt;
  return id;
}

// A game that this client has no table for is not offered, as the lobby's game list dims it.
bool OpenGamePlace(const Json& args) {
  const std::optional<int> game = GameOf(args);
  if (!game || !Games().HasGame(ToGameType(*game))) return false;
  return Navigate().Open(RoomSelectScreen{ToGameType(*game)});
}

constexpr ActivityAction kActions[] = {
    {"OpenStore", After, &Served<StoreScreen>, &OpenScreen<StoreScreen>},
    {"OpenLuckWheel", After, &Served<LuckwheelScreen>, &OpenScreen<LuckwheelScreen>},
    {"OpenFirstPay", After, &Served<FirstPayScreen>, &OpenScreen<FirstPayScreen>},
    {"OpenSnatch", After, &Served<IndianaScreen>, &OpenScreen<IndianaScreen>},
    {"OpenSumPay", Before, &Served<SumRechargeScreen>, &OpenScreen<SumRechargeScreen>},
    {"OpenFacebookFans", Stays, &Always, &OpenFansPage},
    {"OpenBrowser", Stays, &Always, &OpenBrowser},
    {"OpenGamePlace", After, &Served<RoomSelectScreen>, &OpenGamePlace},
};

}  // namespace

const ActivityAction* FindActivityAction(std::string_view name) {
  for (const ActivityAction& action : kActions) {
    if (action.name == name) return &action;
  }
  return nullptr;
}

bool IsActivityAction(std::string_view name) {
  // The panel's two names have no row, so a name accepted here can still give null from
  // FindActivityAction.
  return name == kOpenMutualApp || name == kCloseMutualApp || FindActivityAction(name);
}

bool IsActionServed(std::string_view name) {
  const ActivityAction* action = FindActivityAction(name);
  // A name outside the table counts as served, so an empty action or a web address leaves its
  // button enabled.
  return !action || action->isServed();
}

}  // namespace meja
