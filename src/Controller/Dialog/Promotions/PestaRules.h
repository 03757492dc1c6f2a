// The card-flip lottery's records and arithmetic.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "Host/Scene/Geometry.h"

namespace meja {

class Json;

inline constexpr int kPestaCards = 4;

struct PestaPrize {
  int64_t money = 0;
  int pos = 0;  // The card at which it was drawn in this turn, from 1; 0 while it is not drawn.
};

using PestaPrizes = std::array<PestaPrize, kPestaCards>;

// What one paid flip won.
struct PestaResult {
  static PestaResult Read(const Json& record);

  int card_id = 0;
  int64_t poker = 0;
  std::optional<int64_t> money = {};  // The player's gold after the win.
};

// Nothing unless the list holds one prize for each card.
std::optional<PestaPrizes> ReadPestaPrizes(const Json& list);
// From 1 for the smallest prize; equal amounts share the higher rank.
int RankOf(const PestaPrizes& prizes, int64_t amount);
// The highest prize over the flip price, in whole percent; 0 without a price.
double BonusPercent(const PestaPrizes& prizes, double flipPrice);
// The way that a card goes in the shuffle, in a row that is centred on 0.
std::vector<Vec2> ShufflePath(Vec2 home);

}  // namespace meja
