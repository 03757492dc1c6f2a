// What passes between the seats of a betting table besides bets: chat, relays, props and tips.
#pragma once

#include <cstdint>
#include <string>

#include "standin/Tables/Seat.h"

namespace meja::standin {

class BettingTable;

class TableTalk {
 public:
  explicit TableTalk(BettingTable& table);

  // A bot's line in English, which each player reads in his own language, or with an id above 0
  // an expression.
  void Say(const Seat& from, std::string line, int expressionId = 0);
  // Without a target, at the dealer.
  void Throw(Seat& from, const Seat* target, int propId, int count = 1);
  void Tip(Seat& from);

 private:
  // Refuses a spectator with this ERRORCODE.
  Seat* Seated(const Account& player, int refusal);
  bool Charge(Seat& seat, int64_t price, const char* reason, int refusal);
  void ChatterLater();
  void Chatter();

  BettingTable& table_;
};

}  // namespace meja::standin
