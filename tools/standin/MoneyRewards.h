// The kinds of reward that "Base.getMoneyReward" pays, `server.State<MoneyRewards>()`. Each feature
// enters its own. The daily tasks of a table, which name their game, stay with the room rewards.
#pragma once

#include "standin/Core/Server.h"

namespace meja::standin {

struct MoneyRewards {
  std::map<std::string, std::function<Reply(Account& player, const Json& params)>> claimByType;
};

}  // namespace meja::standin
