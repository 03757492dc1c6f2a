// The gift codes that "Base.getMoneyReward" of type "fanscode" pays, `server.State<GiftCodes>()`.
// A code pays each player once; a single-use code pays only the first player who brings it.
#pragma once

#include <map>
#include <set>
#include <string>

#include "standin/Core/Server.h"

namespace meja::standin {

struct GiftCodes {
  struct Code {
    int64_t gold = 0;
    bool isSingleUse = false;
    std::set<int> redeemedBy;  // Player ids.
  };

  static constexpr int kUnknown = 1;
  static constexpr int kUsed = 2;

  // By the code in capitals: a code is read without regard to case.
  std::map<std::string, Code> byCode;
};

}  // namespace meja::standin
