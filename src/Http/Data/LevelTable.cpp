/*
 * Places experience on a table of rising thresholds: GetPresentLevel finds the row, AddUpExp
 * measures from its start, and GetLevelProgress joins both with the distance to the next row.
 */
#include "Http/Data/LevelTable.h"

#include <algorithm>

namespace meja {
namespace {

// A level is at index `level - 1`. The grades must rise strictly from 0: AddUpExp clamps between
// neighbouring grades, and the bar divides by their difference.
constexpr LevelRow kLevels[kMaxPlayerLevel] = {
    {0, 0},
    {10, 400000},
    {40, 600000},
    {100, 800000},
    {220, 1000000},
    {400, 1200000},
    {640, 1400000},
    {940, 1600000},
    {1300, 1800000},
    {1720, 2000000},
    {2260, 4400000},
    {2920, 4800000},
    {3700, 5200000},
    {4600, 5600000},
    {5620, 6000000},
    {6820, 6400000},
    {8220, 6800000},
    {9820, 7200000},
    {11620, 7600000},
    {13620, 8000000},
    {15920, 12500000},
    {18520, 13000000},
    {21420, 14000000},
    {24620, 14500000},
    {28120, 15000000},
    {32020, 15500000},
    {36420, 16000000},
    {41320, 17000000},
    {46720, 17500000},
    {52620, 18000000},
    {59120, 25000000},
    {66220, 25500000},
    {73920, 26000000},
    {82220, 27000000},
    {92020, 28000000},
    {101620, 29000000},
    {112620, 30000000},
    {125620, 31000000},
    {140620, 32000000},
    {158620, 35000000},
    {181620, 40000000},
    {210620, 50000000},
    {246620, 60000000},
    {291620, 70000000},
    {348620, 80000000},
    {420620, 90000000},
    {510620, 100000000},
    {630620, 120000000},
    {810620, 150000000},
    {1110620, 200000000},
};

int64_t Grade(int level) { return kLevels[level - 1].grade; }

}  // namespace

std::span<const LevelRow> GetUpgradeConfigArgs() { return kLevels; }

int GetPresentLevel(int64_t exp) {
  // The search runs down from the top and stops at 1, so even negative experience has a level.
  int level = kMaxPlayerLevel;
  while (level > 1 && exp < Grade(level)) --level;
  return level;
}

int64_t GetUpgradeNeedExp(int level) {
  // Level 1 has no row before it and takes level 2's span of 10.
  level = std::clamp(level, 2, kMaxPlayerLevel);
  return Grade(level) - Grade(level - 1);
}

int64_t AddUpExp(int level, int64_t exp) {
  if (level >= kMaxPlayerLevel) return GetUpgradeNeedExp(level);
  level = std::max(level, 1);
  return std::clamp(exp, Grade(level), Grade(level + 1)) - Grade(level);
}

LevelProgress GetLevelProgress(int64_t exp) {
  // Experience 250 is level 5, with 250 - 220 = 30 gained of 400 - 220 = 180. At level 50 the 51
  // passed below is clamped back, so gained and span are both 300000 and the bar is full.
  const int level = GetPresentLevel(exp);
  return {level, AddUpExp(level, exp), GetUpgradeNeedExp(level + 1)};
}

}  // namespace meja
