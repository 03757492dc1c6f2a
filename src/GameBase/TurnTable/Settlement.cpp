/*
 * Turns a game's results into row indices and signed text. ArrangeSettlement finds the winner,
 * puts him or the own player in the first row and fills the others in entry order; its indices
 * hold only for the same entries.
 */
#include "GameBase/TurnTable/Settlement.h"

#include "Common/Functions.h"

namespace meja {
namespace {

std::optional<std::size_t> FindWinner(SettlementWinner rule,
                                      std::span<const SettlementEntry> entries) {
  std::optional<std::size_t> winner;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const int64_t change = entries[i].change;
    if (rule == SettlementWinner::HighestFirst) {
      // Changes of 5, 9, 9 give index 1, and when all lose, the smallest loss still wins.
      if (!winner || change > entries[*winner].change) winner = i;
    } else if (change > 0) {
      winner = i;
    }
  }
  return winner;
}

}  // namespace

SettlementLayout ArrangeSettlement(const SettlementRules& rules,
                                   std::span<const SettlementEntry> entries, int64_t ownId) {
  SettlementLayout layout{.winner = FindWinner(rules.winner, entries)};
  layout.rows.resize(rules.rows);
  const std::optional<std::size_t> first = [&]() -> std::optional<std::size_t> {
    if (rules.order == SettlementOrder::WinnerFirst) return layout.winner;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (entries[i].playerId == ownId) return i;
    }
    return std::nullopt;
  }();
  if (layout.rows.empty()) return layout;
  layout.rows[0] = first;
  // The winner's row stays empty when nobody won, unless the others need it to fit.
  const bool needsFirst = !first && entries.size() >= layout.rows.size();
  // With four rows and no first, four entries start at row 0, while three start at row 1.
  std::size_t next = needsFirst ? 0 : 1;
  for (std::size_t i = 0; i < entries.size() && next < layout.rows.size(); ++i) {
    // An empty first equals no index, so then no entry is skipped.
    if (i != first) layout.rows[next++] = i;
  }
  return layout;
}

std::string SettlementChange(const SettlementRules& rules, int64_t change) {
  const bool gain = change > 0 || (change == 0 && rules.zeroIsGain);
  return gain ? "+" + numberFormat(change) : numberFormat(change);
}

}  // namespace meja
