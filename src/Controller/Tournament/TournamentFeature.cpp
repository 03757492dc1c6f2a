/*
 * Ties each tournament destination to its controller, so that callers navigate by a screen or step
 * and needn't know the controllers. The three screens simply open a dialog, while the two steps
 * pass their data to a controller's method; the one for the next match opens the hall itself.
 */
#include "Controller/Tournament/TournamentFeature.h"

#include "Common/Destinations/Lobby.h"
#include "Controller/Tournament/AccountSngCtrl.h"
#include "Controller/Tournament/TournamentCtrl.h"
#include "Controller/Tournament/TournamentNoSeatUsersCtrl.h"
#include "Controller/Tournament/TournamentOverCtrl.h"

namespace meja {

void RegisterTournaments() {
  Navigate().Register<TournamentScreen>([](const auto&) { Module<TournamentCtrl>().New(); });
  Navigate().Register<RegisterNextMatchStep>([](const RegisterNextMatchStep& step) {
    Module<TournamentCtrl>().RegistNextMatch(step.game, step.gameLevel);
  });
  Navigate().Register<TournamentResultStep>(
      [](const TournamentResultStep& step) { Module<AccountSngCtrl>().OnResult(step.result); });
  Navigate().Register<SpectatorListScreen>(
      [](const auto&) { Module<TournamentNoSeatUsersCtrl>().New(); });
  Navigate().Register<TournamentOverScreen>(
      [](const auto&) { Module<TournamentOverCtrl>().New(); });
}

}  // namespace meja
