// One fruit spin's outcome as it is read from the server's answer.
#include "Controller/MiniSlot/FruitSpin.h"

#include <gtest/gtest.h>

namespace meja {
namespace {

// Feeds whole, textual, out-of-range and wrongly typed answers to the parser and compares what it
// keeps. Symbols and lines outside 1 to 8 are dropped, a repeated line is kept once, and negative
// amounts become 0. A second test checks how the winning lines become cells.
TEST(FruitSpin, ReadsTheAnswerAndLeavesOutWhatCouldIndexOrOverflow) {
  const struct {
    const char* name;
    const char* answer;
    std::array<int, 9> icons;
    std::vector<int> lines;
    int64_t reward;
    // Missing money stays empty, which differs from 0: an answer of -3 gives 0, while one without
    // the member gives no value.
    std::optional<int64_t> money;
  } cases[] = {
      {"a whole answer",
       R"({"money": 5000, "hit_icons": {"11": 1, "12": 2, "13": 3, "21": 7, "22": 7, "23": 7,
           "31": 4, "32": 5, "33": 6}, "hit_lines": [1], "reward": 200, "sum_rate": 10})",
       {1, 2, 3, 7, 7, 7, 4, 5, 6},
       {1},
       200,
       5000},
      {"symbols and lines as text, some missing",
       R"({"money": "12", "hit_icons": {"22": "8"}, "hit_lines": ["4", 5], "reward": "30"})",
       {0, 0, 0, 0, 8, 0, 0, 0, 0},
       {4, 5},
       30,
       12},
      {"no symbol, no line and no amount that exists",
       R"({"money": -3, "hit_icons": {"11": 0, "12": 9, "13": -1, "44": 3, "21": 2.5},
           "hit_lines": [0, 9, -1, 2, 2, "x"], "reward": -50})",
       {},
       {2},
       0,
       0},
      {"members of the wrong kind",
       R"({"hit_icons": [1, 2], "hit_lines": {"1": 1}})",
       {},
       {},
       0,
       std::nullopt},
  };
  for (const auto& [name, answer, icons, lines, reward, money] : cases) {
    const FruitSpin spin = FruitSpin::From(Json::Parse(answer));
    EXPECT_EQ(spin.icons, icons) << name;
    EXPECT_EQ(spin.lines, lines) << name;
    EXPECT_EQ(spin.reward, reward) << name;
    EXPECT_EQ(spin.money, money) << name;
  }
}

TEST(FruitSpin, TheHitCellsAreEveryCellOfEveryWinningLineOnce) {
  FruitSpin spin;
  spin.lines = {1, 7};  // The middle row and the middle reel cross in the centre.
  const std::vector<FruitCell> cells = spin.HitCells();
  const std::vector<FruitCell> expected = {{2, 1}, {2, 2}, {2, 3}, {1, 2}, {3, 2}};
  EXPECT_EQ(cells, expected);
  EXPECT_EQ(CellsOfLine(2)[0].Key(), "11") << "line 2 is the top row";
  EXPECT_EQ(CellsOfLine(5)[0].Key(), "13");
  EXPECT_EQ(CellsOfLine(5)[2].Key(), "31");
}

}  // namespace
}  // namespace meja
