// The reels and pay lines of the slot room, played on the room's real scene: the controls are
// driven here one operation at a time, as the room's show drives them.
#include <set>
#include <string>
#include <vector>

#include "Common/Functions.h"
#include "GameBase/NumberAnim.h"
#include "GameSlotMachines/GameSlotConfig.h"
#include "GameSlotMachines/GameSlotMachinesCtrl.h"
#include "GameSlotMachines/LinesControl.h"
#include "GameSlotMachines/MainAreaControl.h"
#include "GameSlotMachines/ScriptedSlotRoom.h"
#include "Support/HeardSounds.h"

namespace meja {
namespace {

using slot::HitLine;
using slot::SlotCell;

class SlotRoomReels : public ScriptedSlotRoom {
 protected:
  void SetUp() override {
    ScriptedSlotRoom::SetUp();
    Join();
    sounds = HeardSounds::Listen();
  }

  slot::MainAreaControl& reels() { return game().mainArea(); }
  slot::LinesControl& lines() { return game().lines(); }

  // Runs one of the controls' waiting operations and answers how long it took, frame by frame.
  double TimeOf(Task task, double limit = 20) {
    scope.Run(std::move(task));
    double seconds = 0;
    while (!scope.IsEmpty() && seconds < limit) {
      Frame();
      seconds += 0.02;
    }
    return seconds;
  }

  // Fifteen cells, column by column; the rest are cherries.
  static std::vector<SlotCell> Cells(std::vector<SlotCell> given) {
    given.resize(slot::kCells, {.symbol = 1});
    return given;
  }

  Node Layer() { return Widget("MainAreaLayer"); }
  // The symbol's widget of a visible cell, by its index from 1.
  Node Symbol(int cell) {
    return Layer().Child("MaskPanel/Column_" + std::to_string(slot::ColumnOf(cell)) + "/Item_" +
                         std::to_string(slot::RowOf(cell) - 1) + "/Symbol");
  }
  Node Sticky(int cell, std::string_view part = {}) {
    std::string path = "FixedGoldPanel/Sticky_" + std::to_string(cell);
    if (!part.empty()) path += "/" + std::string(part);
    return Layer().Child(path);
  }
  int Heard(std::string_view sound) {
    return static_cast<int>(std::ranges::count(sounds->effects, std::string(sound)));
  }

  // Spins the reels and stops them on the cells, with the room in the state that its show sets.
  double SpinAndStop(std::vector<SlotCell> cells, std::vector<HitLine> hits = {},
                     bool freeSpin = false) {
    TimeOf(reels().PlayScrollAnim(freeSpin));
    return TimeOf(reels().StopAnimAndUpdateData(std::move(cells), std::move(hits)));
  }

  Scope scope;
  std::shared_ptr<HeardSounds> sounds;
};

TEST_F(SlotRoomReels, BeforeTheFirstResultTheReelsShowFifteenRandomSharpSymbols) {
  std::set<int> symbols;
  for (int cell = 1; cell <= slot::kCells; ++cell) {
    const SlotCell shown = reels().Cells()[cell - 1];
    symbols.insert(shown.symbol);
    ASSERT_GE(shown.symbol, 1);
    ASSERT_LE(shown.symbol, slot::kSymbols);
    const std::string picture = Symbol(cell).Child("Pattern").Sprite();
    EXPECT_EQ(picture.rfind("pattern_", 0), 0u) << picture;
    if (shown.symbol == slot::kGoldCoin) {
      EXPECT_GE(shown.value, 1'000'000);
      EXPECT_LE(shown.value, 999'000'000);
      EXPECT_EQ(shown.value % 1'000'000, 0);
      EXPECT_TRUE(Symbol(cell).Child("LbGold").IsShown());
      EXPECT_EQ(Symbol(cell).Child("LbGold").Label(), numberFormat(shown.value));
    }
  }
  EXPECT_GT(symbols.size(), 3u);
  Advance(3s);  // The jackpot labels finish counting up to the bet's figures.
  Shot("SlotRoom-reels-idle");

  // The first grid may hold no coin; the reels draw their random cells alike while they spin.
  scope.Run(reels().PlayScrollAnim(false));
  int coins = 0;
  for (int frame = 0; frame < 150; ++frame) {
    Frame();
    for (int cell = 1; cell <= slot::kCells; ++cell) {
      // A jackpot symbol is the coin too, with its mark and no value.
      const Node symbol = Symbol(cell);
      if (symbol.Child("Pattern").Sprite() != "blurry_11" || symbol.Child("Jackpot").IsActive()) {
        continue;
      }
      EXPECT_TRUE(symbol.Child("LbBlurryGold").IsShown());
      const int64_t value = ShownAmount(symbol.Child("LbBlurryGold"));
      EXPECT_GE(value, 1'000'000);
      EXPECT_LE(value, 999'000'000);
      EXPECT_EQ(value % 1'000'000, 0) << value;
      ++coins;
    }
  }
  EXPECT_GT(coins, 0);
}

TEST_F(SlotRoomReels, ASpinShowsBlurredSymbolsAndTheStopLeavesTheResultSharp) {
  const auto cells = Cells({{.symbol = 11, .value = 25'000'000}, {.symbol = 10}, {.symbol = 12}});
  TimeOf(reels().PlayScrollAnim(false));
  Advance(300ms);
  int blurred = 0;
  for (int cell = 1; cell <= slot::kCells; ++cell) {
    blurred += Symbol(cell).Child("Pattern").Sprite().rfind("blurry_", 0) == 0;
  }
  EXPECT_EQ(blurred, slot::kCells);
  Shot("SlotRoom-reels-spinning");

  EXPECT_NEAR(TimeOf(reels().StopAnimAndUpdateData(cells, {})), 1, 0.05);
  Advance(500ms);  // The last column settles.
  EXPECT_EQ(Heard("slot_stop2.snd"), 5);
  for (int cell = 1; cell <= slot::kCells; ++cell) {
    EXPECT_EQ(Symbol(cell).Child("Pattern").Sprite(),
              "pattern_" + std::to_string(std::min(cells[cell - 1].symbol, 11)))
        << cell;
  }
  EXPECT_EQ(Symbol(1).Child("LbGold").Label(), Figures("25,000,000"));
  EXPECT_TRUE(Symbol(1).Child("LbGold").IsShown());
  EXPECT_TRUE(Symbol(3).Child("Jackpot").IsShown());
  EXPECT_EQ(Symbol(3).Child("Jackpot").Sprite(), "pattern_12");
  EXPECT_FALSE(Symbol(2).Child("LbGold").IsShown());
}

TEST_F(SlotRoomReels, TheHotRollTakesItsTimeOnlyWhereTheThirdGoldCellCallsForIt) {
  const SlotCell coin{.symbol = 11, .value = 1'000};
  struct Case {
    std::string name;
    std::vector<int> goldCells;
    bool freeSpin;
    double seconds;
    int hotRolls;
  };
  const std::vector<Case> cases{
      {"third in column 3", {1, 5, 9}, false, 1 + 3.8, 2},
      {"third in column 4", {1, 7, 12}, false, 1 + 2, 1},
      {"third in column 5", {1, 7, 13}, false, 1, 0},
      {"in free spins", {1, 2, 3, 4}, true, 1, 0},
  };
  for (const Case& c : cases) {
    std::vector<SlotCell> cells = Cells({});
    for (const int cell : c.goldCells) cells[cell - 1] = coin;
    sounds->effects.clear();
    bool sawEffect = false;
    scope.Run(reels().PlayScrollAnim(c.freeSpin));
    Advance(1s);
    scope.Run(reels().StopAnimAndUpdateData(cells, {}));
    double seconds = 0;
    while (!scope.IsEmpty() && seconds < 10) {
      Frame();
      seconds += 0.02;
      sawEffect = sawEffect || IsShown("MainAreaLayer/EffQuickPlay");
    }
    EXPECT_NEAR(seconds, c.seconds, 0.05) << c.name;
    EXPECT_EQ(Heard("slot_hotroll.snd"), c.hotRolls) << c.name;
    EXPECT_EQ(sawEffect, c.hotRolls > 0) << c.name;
    EXPECT_FALSE(IsShown("MainAreaLayer/EffQuickPlay")) << c.name;
    Advance(1s);
  }
}

TEST_F(SlotRoomReels, WildsPulseAndAFiveOfAKindIsToldFromTheHitLines) {
  // Line 1 is the middle row: four bells and a wild.
  std::vector<SlotCell> cells = Cells({});
  for (const int cell : slot::LineCells(1)) cells[cell - 1] = {.symbol = 5};
  cells[slot::LineCells(1)[2] - 1] = {.symbol = 10};
  SpinAndStop(cells, {{.line = 1, .count = 5}});
  EXPECT_TRUE(reels().HasFiveHit());
  EXPECT_NEAR(TimeOf(reels().PlayWildAnim()), 1.2, 0.05);

  SpinAndStop(Cells({}), {{.line = 2, .count = 3}});
  EXPECT_FALSE(reels().HasFiveHit());
  EXPECT_LT(TimeOf(reels().PlayWildAnim()), 0.05);  // No wild: nothing to wait for.
}

TEST_F(SlotRoomReels, ALineRunsAcrossAllFiveColumnsAndItsObjectServesTheWholeVisit) {
  const auto points = slot::LinesControl::LinePoints(4);  // 11, 22, 33, 24, 15.
  ASSERT_EQ(points.size(), 7u);
  EXPECT_EQ(points.front(), (Vec2{-90, 0}));
  EXPECT_EQ(points[3], (Vec2{2 * 159, -2 * 136}));
  EXPECT_EQ(points.back(), (Vec2{4 * 159 + 90, 0}));
  EXPECT_TRUE(slot::LinesControl::LinePoints(26).empty());

  const std::vector<HitLine> hits{{.line = 4, .count = 3}, {.line = 1, .count = 5}};
  SpinAndStop(Cells({}), hits);
  EXPECT_NEAR(TimeOf(lines().DrawLines(hits)), 2 * 0.3 + 0.6, 0.05);
  Node area = Widget("LinesLayer/LineArea");
  ASSERT_EQ(area.Children().size(), 2u);
  for (const Node& line : area.Children()) {
    EXPECT_TRUE(line.IsShown());
    EXPECT_EQ(line.Get("progress").Number(), 1);
    EXPECT_EQ(line.Get("points").Items().size(), 7u);
  }
  Shot("SlotRoom-reels-lines");

  // One at a time, each shown as its cells pulse.
  scope.Run(reels().PlayHitItemAnim(true));
  Frame();
  EXPECT_TRUE(area.Children()[0].IsShown());
  EXPECT_FALSE(area.Children()[1].IsShown());
  Advance(1.5s);
  EXPECT_FALSE(area.Children()[0].IsShown());
  EXPECT_TRUE(area.Children()[1].IsShown());
  Advance(1.6s);
  EXPECT_TRUE(scope.IsEmpty());

  lines().Reset();
  EXPECT_FALSE(area.Children()[1].IsShown());
  TimeOf(lines().DrawLines({{.line = 25, .count = 4}}));
  EXPECT_EQ(area.Children().size(), 2u);  // Made once.
  EXPECT_TRUE(TimeOf(lines().DrawLines({})) < 0.05);
}

TEST_F(SlotRoomReels, StuckCoinsSoundOnceAndTheirCollectionCountsIntoTheLastWin) {
  const SlotCell cherry{.symbol = 1};
  const auto first = Cells({{.symbol = 11, .value = 40'000}, cherry, cherry, {.symbol = 13}});
  SpinAndStop(first, {}, /*freeSpin=*/true);
  reels().UpdateFreeSpinView();
  EXPECT_EQ(Heard("slot_freegold.snd"), 2);
  EXPECT_TRUE(IsShown("MainAreaLayer/Mask"));
  EXPECT_TRUE(Sticky(1, "LbGold").IsShown());
  EXPECT_EQ(Sticky(1, "LbGold").Label(), Figures("40,000"));
  EXPECT_EQ(Sticky(4, "Jackpot").Sprite(), "pattern_13");
  EXPECT_TRUE(IsShown("MainAreaLayer/Column_1/Cover_1"));
  EXPECT_TRUE(IsShown("MainAreaLayer/Column_2/Cover_1"));
  EXPECT_FALSE(IsShown("MainAreaLayer/Column_1/Cover_2"));

  // The next free spin: the coin shows again, and a new one sticks beside it.
  reels().Reset(/*clearSticky=*/false);
  sounds->effects.clear();
  auto second = first;
  // A coin of nine figures wears its value on a tag as wide as the value.
  second[14] = {.symbol = 11, .value = 120'000'000};
  SpinAndStop(second, {}, /*freeSpin=*/true);
  reels().UpdateFreeSpinView();
  EXPECT_EQ(Heard("slot_freegold.snd"), 1);
  EXPECT_TRUE(Sticky(15).IsShown());
  Advance(500ms);  // As the room's show waits before its next step.
  Shot("SlotRoom-reels-sticky");

  // The jackpot symbol brings no value: it counts 0.
  EXPECT_NEAR(TimeOf(reels().PlayFreeSpinResultAnim()), 3 * 1.3, 0.06);
  Advance(400ms);
  EXPECT_EQ(Label("MainAreaLayer/LbLastWin"), Figures("120,040,000"));
  EXPECT_FALSE(IsShown("MainAreaLayer/EffFlyGold"));

  reels().Reset(/*clearSticky=*/true);
  EXPECT_FALSE(IsShown("MainAreaLayer/Mask"));
  EXPECT_FALSE(Sticky(1).IsActive());
  EXPECT_FALSE(IsShown("MainAreaLayer/Column_1/Cover_1"));

  reels().SetLastWinMoney(0, 2'500'000, 1);
  Advance(1.1s);
  EXPECT_EQ(Label("MainAreaLayer/LbLastWin"), Figures("2,500,000"));
}

TEST_F(SlotRoomReels, TheRoomsShowStopsTheReelsOnItsAnswerAndDrawsItsLines) {
  // Bells along the middle row, a coin beside them.
  std::vector<int> grid = PlainGrid();
  for (const int cell : slot::LineCells(1)) grid[cell - 1] = 5;
  grid[0] = 11;
  auto answer = Answer(Bets()[1], Player().money + 20'000, grid);
  answer.mutable_slot_info()->mutable_poker_data(0)->set_value(7'000);
  AddLine(answer, 1, 5);
  Answers(answer);
  ASSERT_TRUE(AdvanceUntil([&] { return game().State() == SlotState::Stopping; }, 3s));
  // The columns that are still running bring in the answer's cells as they come round.
  ASSERT_TRUE(AdvanceUntil([&] { return !reels().reels().IsMoving(slot::kColumns); }, 2s));
  for (int cell = 1; cell <= slot::kCells; ++cell) {
    EXPECT_EQ(Symbol(cell).Child("Pattern").Sprite(), "pattern_" + std::to_string(grid[cell - 1]))
        << cell;
  }
  EXPECT_EQ(Symbol(1).Child("LbGold").Label(), Figures("7,000"));
  EXPECT_TRUE(reels().HasFiveHit());
  ASSERT_TRUE(AdvanceUntil([&] { return IsShown("LinesLayer/Line"); }, 6s));
  Advance(200ms);
  Shot("SlotRoom-reels-show");
}

}  // namespace
}  // namespace meja
