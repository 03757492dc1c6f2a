// What passes between the seated players of a room (the banker halls, the dice games, the Gaple
// table) besides the game: chat, the room relays, props, tips and the seated bots' chatter. Each
// room names its commands and says how a price is paid.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "standin/Tables/SeatedRoom.h"

namespace meja::standin {

// A room without tips or a dealer leaves those commands 0.
struct TalkCommands {
  int chat, tip, tipped, prop, propFlew, dealerProp, dealerPropFlew;
};

struct TalkRules {
  // Debits the price, or pushes the refusal and answers false.
  std::function<bool(Account&, int64_t price, const char* reason, int refusal)> charge;
  std::function<bool()> chatters;
  std::function<int64_t()> tipPrice;
  std::function<int64_t()> propPrice;
};

class AreaTalk {
 public:
  AreaTalk(SeatedRoom& room, TalkCommands commands, TalkRules rules);

  void Say(const Account& bot, std::string line, int expressionId = 0);
  void Tip(Account& player);

 private:
  template <class Push>
  void Throw(Account& player, Push push, int command, int propId, int count);
  void ChatterLater();
  void Chatter();

  SeatedRoom& room_;
  TalkCommands commands_;
  TalkRules rules_;
};

}  // namespace meja::standin
