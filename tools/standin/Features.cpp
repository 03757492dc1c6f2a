// Every feature of the stand-in. The file X.cpp defines `void AddX(Server&)`.
#include "standin/Core/Server.h"

// Hands the server to each feature's AddX in the order listed in AddFeatures. The macro declares
// the function inside the body, which places it in the enclosing namespace, so a feature needs no
// header here, but the caller must have a variable named server.
#define FEATURE(Name)      \
  void Add##Name(Server&); \
  Add##Name(server)

namespace meja::standin {

// FEATURE(Bank) becomes a declaration of AddBank and the call AddBank(server).
void AddFeatures(Server& server) {
  FEATURE(Login);
  FEATURE(Bank);
  FEATURE(Friends);
  FEATURE(Following);
  FEATURE(FriendChat);
  FEATURE(Broadcasts);
  FEATURE(Gifts);
  FEATURE(Pictures);
  FEATURE(Profile);
  FEATURE(Feedback);
  FEATURE(Promotions);
  FEATURE(Lobby);
  FEATURE(Social);
  FEATURE(RoomRewards);
  FEATURE(FreeGold);
  FEATURE(Mail);
  FEATURE(Activity);
  FEATURE(RoomActivity);
  FEATURE(Scratch);
  FEATURE(Monopoly);
  FEATURE(Luckwheel);
  FEATURE(Quiz);
  FEATURE(Lottery);
  FEATURE(FruitSlot);
  FEATURE(GiftCodes);
  FEATURE(RingTables);
  FEATURE(Halls);
  FEATURE(DiceGames);
  FEATURE(GapleGames);
  FEATURE(RemiGames);
  FEATURE(SusunGames);
  FEATURE(SamgongGames);
  FEATURE(Game4AGames);
  FEATURE(SlotGames);
  FEATURE(Matches);
  FEATURE(Seasons);
  FEATURE(Store);
  FEATURE(Offers);
  FEATURE(SlotOffers);
}

}  // namespace meja::standin
