// The soak's one source of chance, so that a seed decides the whole run.
#pragma once

#include <iterator>
#include <numeric>
#include <vector>

#include "Host/Runtime/Random.h"

namespace meja::soak {

class Dice : public Random {
 public:
  using Random::Random;

  bool Chance(double probability) { return Real(0, 1) < probability; }
  std::size_t Below(std::size_t count) { return Next() % count; }

  template <class List>
  const auto& OneOf(const List& list) {
    return list[Below(std::size(list))];
  }

  // An index, each as likely as its weight.
  std::size_t Weighted(const std::vector<double>& weights) {
    double left = Real(0, std::accumulate(weights.begin(), weights.end(), 0.0));
    std::size_t index = 0;
    while (index + 1 < weights.size() && (left -= weights[index]) >= 0) ++index;
    return index;
  }
};

}  // namespace meja::soak
