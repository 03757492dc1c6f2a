// The numbered badges under the pots of a payout (prefab PondBadges). Pots count from 1, and a
// number without a badge is ignored.
#pragma once

#include <cstdint>

#include "Host/Scene/Node.h"

namespace meja {

class PondControl {
 public:
  explicit PondControl(Node layer) : layer_(layer) {}

  void SetPond(std::size_t number, Vec2 place, double scale, int64_t amount) const;
  void ClearPond(std::size_t number) const { Badge(number).SetActive(false); }
  void ClearAll() const;

 private:
  Node Badge(std::size_t number) const;

  Node layer_;
};

}  // namespace meja
