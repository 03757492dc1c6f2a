// What a sound server may do unasked, and the stand-in by itself seldom or never does.
#pragma once

#include "Soak/Dice.h"
#include "Soak/Journal.h"
#include "Support/TestServer.h"

namespace meja::standin {
struct Account;
class SeatedRoom;
}  // namespace meja::standin

namespace meja::soak {

class Whims {
 public:
  // From now on each login gets other switches.
  Whims(TestServer& server, Dice& dice);

  // Makes the player poor or rich, and may lock their bank, offer an update or have gifts wait at
  // the login. The client learns of it at its next launch.
  void ChangeFortune();
  // Between two of the player's steps: may begin a new day, stand the player up, kick them out,
  // raise their level, have a bot ask someone at the table to be friends, have a friend write,
  // refuse a prize claim, start free spins, or change how the bots bank and buy lottery codes.
  void Indulge();

 private:
  void OfferAtLogin(const standin::Account& player);
  void OfferUpdate();
  void RaiseLevel(standin::Account& player);
  void FriendWrites(standin::Account& player);
  void AtSeatedRoom(standin::SeatedRoom& room, standin::Account& player);

  TestServer& server_;
  Dice& dice_;
  Journal journal_{server_};
};

}  // namespace meja::soak
