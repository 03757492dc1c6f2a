/*
 * Checks the rules of the slot reels on small hand-built grids: whether a hit is five of a kind,
 * which cells a winning line takes, and how the third gold cell lengthens the stop. Grid fills the
 * cells column by column and Along lays symbols over one line's cells, so a case states only what
 * it depends on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameSlotMachines/ReelRules.h"

namespace meja::slot {
namespace {

// A grid from fifteen symbols, column by column: "1 2 3 | 4 5 6 | ...".
ReelGrid Grid(std::vector<int> symbols) {
  ReelGrid grid;
  for (int cell = 0; cell < kCells; ++cell) {
    // Cells past the end of the list get symbol 1, and symbols beyond kCells are ignored.
    grid[cell].symbol = cell < static_cast<int>(symbols.size()) ? symbols[cell] : 1;
  }
  return grid;
}

// Puts the symbols of one line's cells, from column 1, into the grid.
ReelGrid Along(int line, std::vector<int> symbols, ReelGrid grid = Grid({})) {
  const auto cells = LineCells(line);
  for (std::size_t column = 0; column < symbols.size(); ++column) {
    // LineCells numbers the cells from 1, the grid is indexed from 0.
    grid[cells[column] - 1].symbol = symbols[column];
  }
  return grid;
}

TEST(SlotRoomReelRules, FiveOfAKindNeedsAllFiveCellsOfOneSymbolWithWildsStandingIn) {
  struct Case {
    std::string name;
    ReelGrid grid;
    std::vector<HitLine> lines;
    bool isFive;
  };
  const std::vector<Case> cases{
      {"five wilds", Along(4, {10, 10, 10, 10, 10}), {{4, 5}}, true},
      {"four and a wild", Along(7, {3, 3, 10, 3, 3}), {{7, 5}}, true},
      {"a wild first", Along(25, {10, 6, 6, 6, 6}), {{25, 5}}, true},
      {"two symbols beside wilds", Along(1, {3, 10, 3, 4, 10}), {{1, 5}}, false},
      {"only four cells win", Along(1, {3, 3, 3, 3, 3}), {{1, 4}}, false},
      {"the second line", Along(9, {2, 2, 2, 2, 2}), {{1, 3}, {9, 5}}, true},
      {"no line", Along(1, {3, 3, 3, 3, 3}), {}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsFiveOfAKind(c.grid, c.lines), c.isFive) << c.name;
}

TEST(SlotRoomReelRules, AWinningLineTakesItsFirstCellsAndALineOutsideTheTableNone) {
  EXPECT_EQ(WinningCells({5, 3}), (std::vector<int>{3, 5, 7}));  // Rows 3, 2, 1.
  EXPECT_EQ(WinningCells({2, 5}), (std::vector<int>{1, 4, 7, 10, 13}));
  // A count above the five columns is cut to five cells.
  EXPECT_EQ(WinningCells({2, 9}).size(), 5u);
  EXPECT_TRUE(WinningCells({26, 3}).empty());
  EXPECT_TRUE(WinningCells({0, 3}).empty());
}

TEST(SlotRoomReelRules, AHotRollFollowsTheThirdGoldCellAndNeverComesInFreeSpins) {
  struct Case {
    std::string name;
    std::vector<int> symbols;  // Column by column.
    bool inFreeSpins;
    HotRoll roll;
    double stopSeconds;
  };
  // Symbols 11, 12 and 13 all count as gold. In the first case they lie in cells 1, 5 and 9; cell
  // 9 is in column 3, so both flags are set and the stop takes 3.8 seconds more.
  const std::vector<Case> cases{
      {"third in column 3", {11, 1, 1, 1, 12, 1, 1, 1, 13}, false, {true, true}, 1 + 3.8},
      {"third in column 1", {11, 11, 11}, false, {true, true}, 1 + 3.8},
      {"third in column 4", {11, 1, 1, 1, 1, 1, 13, 1, 1, 1, 1, 11}, false, {false, true}, 1 + 2},
      {"third in column 5", {11, 1, 1, 11, 1, 1, 1, 1, 1, 1, 1, 1, 12}, false, {}, 1},
      {"only two", {11, 1, 1, 11}, false, {}, 1},
      {"wilds are no gold", {10, 10, 10, 10}, false, {}, 1},
      {"free spins", {11, 11, 11, 11, 11}, true, {}, 1},
  };
  for (const Case& c : cases) {
    const HotRoll roll = HotRollOf(Grid(c.symbols), c.inFreeSpins);
    EXPECT_EQ(roll, c.roll) << c.name;
    EXPECT_DOUBLE_EQ(StopSeconds(roll), c.stopSeconds) << c.name;
  }
}

}  // namespace
}  // namespace meja::slot
