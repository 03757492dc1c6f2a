// How a turn table's result view lays out a game's results: who won, which row each player takes,
// and how a change of money reads. The amounts are the server's; nothing here adds them up.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "GameBase/TurnTable/TurnRules.h"

namespace meja {

struct SettlementEntry {
  int64_t playerId = 0;
  int64_t change = 0;  // This game's money change.
};

struct SettlementLayout {
  std::optional<std::size_t> winner;  // Index into the entries.
  // For each row from the first, the entry that fills it; an empty row hides.
  std::vector<std::optional<std::size_t>> rows;
};

SettlementLayout ArrangeSettlement(const SettlementRules& rules,
                                   std::span<const SettlementEntry> entries, int64_t ownId);

// "+" and the amount for a gain, the amount with its sign otherwise.
std::string SettlementChange(const SettlementRules& rules, int64_t change);

}  // namespace meja
