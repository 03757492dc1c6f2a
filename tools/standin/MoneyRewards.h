// The kinds of reward that "Base.getMoneyReward" pays, `server.State<MoneyRewards>()`, and the
// videos that "Ad.playEnd" pays. Each feature enters its own. The daily tasks of a table, which
// name their game, stay with the room rewards.
#pragma once

#include "standin/Core/Server.h"

namespace meja::standin {

struct MoneyRewards {
  std::map<std::string, std::function<Reply(Account& player, const Json& params)>> claimByType;
};

// The videos that "Ad.playEnd" pays for a feature of its own, by `type`:
// `server.State<VideoRewards>()`.
struct VideoRewards {
  std::map<int, std::function<Reply(Account& player, const Json& params)>> byType;
};

}  // namespace meja::standin
