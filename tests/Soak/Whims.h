// What a sound server may do unasked, and the stand-in by itself seldom or never does.
#pragma once

#include "Soak/Dice.h"
#include "Soak/Journal.h"
#include "Support/TestServer.h"

namespace meja::soak {

class Whims {
 public:
  // From now on each login gets other switches.
  Whims(TestServer& server, Dice& dice);

  // Makes the player poor or rich, which the client learns at its next login.
  void ChangeFortune();
  // Between two of the player's steps: may stand the player up, or kick them out.
  void Indulge();

 private:
  TestServer& server_;
  Dice& dice_;
  Journal journal_{server_};
};

}  // namespace meja::soak
