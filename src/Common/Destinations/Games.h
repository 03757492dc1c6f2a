// Navigator's destinations that a game serves, for the lobby and for the other games' tables.
#pragma once

#include "Common/GameType.h"
#include "Common/Navigator.h"

namespace meja {

class Node;

// A game's rules box. Each game is a destination of its own, so that each registers only itself.
template <GameType game>
struct RulesScreen {};

// These choose among the above by a game type; the two Gaple types share one box, and a tournament
// shares that of its ring game.
bool HasRules(GameType game);
bool OpenRules(GameType game);

// Susun's first-play guide, whose button enters a table. `shown` is left false when it is not due.
struct SusunGuideStep {
  bool& shown;
};

// Puts the fruit mini-slot's bar button under the holder, where the room allows it.
struct ShowMiniSlotStep {
  const Node& holder;
};

struct CloseMiniSlotStep {};
// The slot room's jackpot offer has been paid.
struct SlotJackpotPaidStep {};

}  // namespace meja
