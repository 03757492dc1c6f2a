// What the slot room tells the kit's chat and props: the room-wide shared commands, and no dealer.
#pragma once

#include "GameBase/ChatControl.h"
#include "GameBase/PropControl.h"

namespace meja::slot {

inline constexpr ChatRules kChat{};
inline constexpr PropRules kProps{};

}  // namespace meja::slot
