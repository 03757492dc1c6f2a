// Keeps a late answer from the record of whoever has signed in since it was asked for.
#pragma once

#include <functional>

#include "Http/Data/GamePlayer.h"

namespace meja {

// The result runs `handler` only while the player who is signed in now still is.
inline std::function<void(const Json&)> ForThisPlayer(std::function<void(const Json&)> handler) {
  return [handler = std::move(handler), asker = Player().playerId](const Json& answer) {
    if (handler && Player().playerId == asker) handler(answer);
  };
}

}  // namespace meja
