// The kinds of reward that "Base.getMoneyReward" pays, `server.State<MoneyRewards>()`. Each feature
// enters its own.
#pragma once

#include "standin/Core/Server.h"

namespace meja::standin {

struct MoneyRewards {
  std::map<std::string, std::function<Reply(Account& player)>> claimByType;
};

}  // namespace meja::standin
