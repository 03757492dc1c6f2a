// The fifty player levels, and where an amount of experience stands among them.
#pragma once

#include <cstdint>
#include <span>

namespace meja {

inline constexpr int kMaxPlayerLevel = 50;

struct LevelRow {
  int64_t grade;  // The experience at which the level starts.
  int64_t awardGold;
};

// Level 1 first.
std::span<const LevelRow> GetUpgradeConfigArgs();
int GetPresentLevel(int64_t exp);
// The span of experience that ends at the level.
int64_t GetUpgradeNeedExp(int level);
// The experience gained inside the level; at the top level, the whole span.
int64_t AddUpExp(int level, int64_t exp);

// What an experience bar shows.
struct LevelProgress {
  double fill() const { return static_cast<double>(gained) / static_cast<double>(span); }

  int level;
  int64_t gained;
  int64_t span;
};

LevelProgress GetLevelProgress(int64_t exp);

}  // namespace meja
