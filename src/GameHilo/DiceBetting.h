// How the dice games bet, beside a banker hall: chips picked from forty times their value, their
// faces those of the bet values, amounts split into the room's values, every stake going to the
// dealer before the pay comes back, and the limit label. The table has four chips, the hall five.
#pragma once

#include "GameBase/Hall/AreaBetRules.h"

namespace meja::dice {

inline constexpr int64_t kDefaultChipFactor = 40;

inline constexpr AreaBetRules kTableBetting{.chipCount = 4,
                                            .defaultChipFactor = kDefaultChipFactor,
                                            .scatter = {15, 15},
                                            .chipScale = 1,
                                            .refusedTapsScene = PaymentScene::Fastpay_HiloBet,
                                            .faces = ChipFaces::BetValue,
                                            .split = ChipSplit::BetList,
                                            .everyChipToBanker = true,
                                            .ownWinsToPanel = false,
                                            .showsLimit = true};

// The hall's own-info panel takes the player's winnings, seated or not.
inline constexpr AreaBetRules kHallBetting{.chipCount = 5,
                                           .defaultChipFactor = kDefaultChipFactor,
                                           .scatter = {15, 15},
                                           .chipScale = 0.8,
                                           .refusedTapsScene = PaymentScene::Fastpay_HiloHBet,
                                           .faces = ChipFaces::BetValue,
                                           .split = ChipSplit::BetList,
                                           .everyChipToBanker = true,
                                           .ownWinsToPanel = true,
                                           .showsLimit = true};

}  // namespace meja::dice
