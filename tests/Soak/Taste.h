// Which target the random player picks. Any can be picked; the weights only lead the player deep,
// to tables, tournaments and purchases, and to whatever was tried least.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "Soak/Dice.h"
#include "Soak/Sight.h"

namespace meja::soak {

enum class Mood { Roam, Shop, Play, Compete, Leave };

class Taste {
 public:
  explicit Taste(Dice& dice) : dice_(dice) {}

  // Null when the player would rather wait, or go back.
  const Target* Pick(const std::vector<Target>& targets, Mood mood);

 private:
  Dice& dice_;
  std::map<std::string, int> picks_;            // By path.
  std::set<std::string, std::less<>> offered_;  // At the last pick.
};

}  // namespace meja::soak
