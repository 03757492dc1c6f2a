// The stakes of the stand-in's rooms: what the room list shows, and what the tables seat players
// by.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "Common/GameType.h"

namespace meja::standin {

// Levels count from 1. Every game has this many.
inline constexpr int kRoomLevelCount = 8;

struct RoomLevel {
  int64_t bigBlind() const { return 2 * stake; }

  int level = 1;
  int64_t stake = 0;  // The ante; in hold'em, the small blind.
  int64_t minCarry = 0;
  int64_t maxCarry = 0;
  int tier = 0;  // 0 primary, 1 middle, 2 high.
};

// A level outside the list reads as the nearest one.
constexpr RoomLevel GetRoomLevel(GameType game, int level) {
  constexpr std::array<int64_t, kRoomLevelCount> kStakes{1'000,   5'000,   20'000,    50'000,
                                                         200'000, 500'000, 2'000'000, 10'000'000};
  constexpr int kLevelsInATier = 3;
  constexpr int kCarrySpan = 10;
  const bool losesFaster = game == GameType::GamePoker || game == GameType::GameGapleNew;
  level = std::clamp(level, 1, kRoomLevelCount);
  const int64_t stake = kStakes[level - 1];
  // The card-compare table asks ten antes.
  const int64_t minCarry = stake * (game == GameType::Game4A ? 10 : losesFaster ? 40 : 20);
  return {level, stake, minCarry, minCarry * kCarrySpan, (level - 1) / kLevelsInATier};
}

// The highest level whose largest carry the player can pay, else the first.
constexpr int RecommendedLevel(GameType game, int64_t money) {
  int level = kRoomLevelCount;
  while (level > 1 && GetRoomLevel(game, level).maxCarry > money) --level;
  return level;
}

}  // namespace meja::standin
