// Navigator's destinations in the login road, the lobby and the tournaments.
#pragma once

#include "Common/GameType.h"
#include "Common/Navigator.h"

namespace meja {

namespace sng {
class SngOver;
}

// Returns to the login screen. With `relogin` the stored login signs the player in again.
struct LogoutStep {
  bool relogin = false;
};

// The bonus on the lobby's store button.
struct ShowStoreBonusStep {
  int percent;
};

struct RoomSelectScreen {
  GameType game;
};

struct TournamentScreen {};
// The result of the season that has just ended.
struct TournamentOverScreen {};

// The spectators of the tournament table.
struct SpectatorListScreen {};

// The match has ended for the player: opens the result box, or tells the open one that it is over.
struct TournamentResultStep {
  const sng::SngOver& result;
};

// The tournament hall registers the player for the next match of this game and level.
struct RegisterNextMatchStep {
  GameType game;
  int gameLevel = 0;
};

}  // namespace meja
