/*
 * Reads the lottery's prizes and results, and computes rank, bonus and shuffle path from the
 * arguments alone, without state.
 */
#include "Controller/Dialog/Promotions/PestaRules.h"

#include <algorithm>
#include <cmath>

#include "Common/Amount.h"
#include "Common/Functions.h"
#include "Host/Runtime/Json.h"

namespace meja {

PestaResult PestaResult::Read(const Json& record) {
  return {record["card_id"].Int(), ReadAmount(record["poker"], 0), ReadBalance(record["money"])};
}

std::optional<PestaPrizes> ReadPestaPrizes(const Json& list) {
  PestaPrizes prizes;
  if (list.Items().size() != prizes.size()) return std::nullopt;
  std::ranges::transform(list.Items(), prizes.begin(), [](const Json& entry) {
    return PestaPrize{ReadAmount(entry["money"], 0), entry["pos"].Int()};
  });
  return prizes;
}

// Counts the prizes that are no higher: among 10, 20, 20 and 50, an amount of 20 has rank 3 and 50
// has rank 4. An amount below them all still gets 1.
int RankOf(const PestaPrizes& prizes, int64_t amount) {
  const auto isNoMore = [amount](const PestaPrize& prize) { return prize.money <= amount; };
  return std::max(1, static_cast<int>(std::ranges::count_if(prizes, isNoMore)));
}

double BonusPercent(const PestaPrizes& prizes, double flipPrice) {
  if (flipPrice <= 0) return 0;
  const auto highest = static_cast<double>(std::ranges::max(prizes, {}, &PestaPrize::money).money);
  // A highest prize of 500 at a price of 200 gives 150. The result is negative when the highest
  // prize is below the price.
  return std::floor((highest - flipPrice) * 100 / flipPrice);
}

std::vector<Vec2> ShufflePath(Vec2 home) {
  const double x = home.x;
  const double d = x / 2;
  std::vector<Vec2> path;
  // From a home at x = 120 the stops are 150, 0, 60, 0, 30, 130 and 120, so the path ends at home;
  // a negative x mirrors it.
  for (const double stop : {x + d / 2, 0.0, d, 0.0, d / 2, x + d / 6, x}) {
    path.push_back({stop, home.y});
  }
  return path;
}

}  // namespace meja
