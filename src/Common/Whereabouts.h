// Where the player is: in the lobby, or at which game. Game entry writes it; any layer may read it.
#pragma once

#include <optional>

#include "Common/GameType.h"
#include "Host/Runtime/Client.h"

namespace meja {

struct Whereabouts {
  bool InLobby() const { return type == GameType::GameLobby; }

  // From a table's login success to its close.
  GameType type = GameType::GameLobby;
  // The game last asked for, granted or not; nothing after following a friend.
  std::optional<GameType> lastLoginGame;
};

inline Whereabouts& Where() { return Module<Whereabouts>(); }

}  // namespace meja
