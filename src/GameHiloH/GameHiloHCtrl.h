// The fish-prawn-crab hall: six seats, the own-info panel, and any number of players who bet
// without a seat.
#pragma once

#include "GameHilo/DiceCtrl.h"

namespace meja::dice {

class GameHiloHCtrl : public DiceCtrl {
 public:
  GameHiloHCtrl();
};

void RegisterGameHiloH();

}  // namespace meja::dice
