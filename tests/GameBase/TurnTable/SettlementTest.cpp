/*
 * Checks how a settlement list is laid out and how its changes are written. ArrangeSettlement
 * takes the rules, the entries and the player's own id, and answers with the index of the winning
 * entry and four rows, each holding an entry's index or nothing. A table of cases runs through it
 * under the default rules and under a winner-first set, and a second test reads the text of single
 * changes.
 */
#include "GameBase/TurnTable/Settlement.h"

#include <gtest/gtest.h>

namespace meja {
namespace {

constexpr int64_t kOwn = 77;

TEST(Settlement, FindsTheWinnerAndGivesEachResultItsRow) {
  using Rows = std::vector<std::optional<std::size_t>>;
  // A change of 0 makes no winner under LastAboveZero, although zeroIsGain is set: among 0, -10,
  // -20 and 0 nobody wins.
  constexpr SettlementRules kRemi{.order = SettlementOrder::WinnerFirst,
                                  .winner = SettlementWinner::LastAboveZero,
                                  .zeroIsGain = true};
  struct Case {
    const char* what;
    SettlementRules rules;
    std::vector<SettlementEntry> entries;
    std::optional<std::size_t> winner;
    Rows rows;
  };
  // Winner and rows are indices into the entries, not ids. With five entries for four rows, the
  // own entry at index 4 comes first, then 0, 1 and 2, so the winner at index 3 is named but gets
  // no row.
  const Case cases[] = {
      {"the own row first, the winner in the list's order",
       {},
       {{1, -300}, {2, 900}, {kOwn, -600}},
       1,
       {2, 0, 1, std::nullopt}},
      {"of equal highest changes the earlier wins", {}, {{kOwn, 500}, {2, 500}}, 0, {0, 1, {}, {}}},
      {"all lost: the least loss wins", {}, {{1, -200}, {kOwn, -50}}, 1, {1, 0, {}, {}}},
      {"the own entry missing leaves the first row empty",
       {},
       {{1, 100}, {2, -100}},
       0,
       {std::nullopt, 0, 1, std::nullopt}},
      {"more entries than rows", {}, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {kOwn, 0}}, 3, {4, 0, 1, 2}},
      {"nothing at all", {}, {}, std::nullopt, {{}, {}, {}, {}}},
      {"the winner first: the last with a gain",
       kRemi,
       {{1, 50}, {kOwn, -80}, {3, 30}},
       2,
       {2, 0, 1, {}}},
      {"nobody gained: the first row stays empty",
       kRemi,
       {{kOwn, 0}, {1, -10}},
       std::nullopt,
       {std::nullopt, 0, 1, {}}},
      {"nobody gained among four: every row is used, in their order",
       kRemi,
       {{1, 0}, {kOwn, -10}, {3, -20}, {4, 0}},
       std::nullopt,
       {0, 1, 2, 3}},
      {"a winner among four: his row first, the others after it",
       kRemi,
       {{1, -5}, {kOwn, -10}, {3, 15}, {4, 0}},
       2,
       {2, 0, 1, 3}},
  };
  for (const Case& c : cases) {
    const SettlementLayout layout = ArrangeSettlement(c.rules, c.entries, kOwn);
    EXPECT_EQ(layout.winner, c.winner) << c.what;
    EXPECT_EQ(layout.rows, c.rows) << c.what;
  }
}

TEST(Settlement, AChangeReadsWithItsSignAndZeroAsTheTableCountsIt) {
  EXPECT_EQ(SettlementChange({}, 12'500), "+12,500");
  EXPECT_EQ(SettlementChange({}, -3'000), "-3,000");
  EXPECT_EQ(SettlementChange({}, 0), "0");
  EXPECT_EQ(SettlementChange({.zeroIsGain = true}, 0), "+0");
}

}  // namespace
}  // namespace meja
