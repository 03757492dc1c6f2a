// The sic-bo table: seven seats, which the server gives out, around one bet table.
#pragma once

#include "GameHilo/DiceCtrl.h"

namespace meja::dice {

class GameHiloCtrl : public DiceCtrl {
 public:
  GameHiloCtrl();
};

void RegisterGameHilo();

}  // namespace meja::dice
