// How the dice games bet, beside a banker hall: chips picked from forty times their value, their
// faces those of the bet values, amounts split into the room's values, every stake going to the
// dealer before the pay comes back, and the limit label.
#pragma once

#include "GameBase/Hall/AreaBetRules.h"

namespace meja::dice {

inline constexpr int64_t kDefaultChipFactor = 40;

// `inHall`: the fish-prawn-crab hall, whose chips are smaller and whose own-info panel takes the
// player's winnings, seated or not.
constexpr AreaBetRules DiceBetting(int chipCount, PaymentScene refusedTapsScene, bool inHall) {
  return {.chipCount = chipCount,
          .defaultChipFactor = kDefaultChipFactor,
          .scatter = {15, 15},
          .chipScale = inHall ? 0.8 : 1,
          .refusedTapsScene = refusedTapsScene,
          .faces = ChipFaces::BetValue,
          .split = ChipSplit::BetList,
          .everyChipToBanker = true,
          .ownWinsToPanel = inHall,
          .showsLimit = true};
}

}  // namespace meja::dice
