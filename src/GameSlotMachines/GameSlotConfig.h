// The slot room's values for one visit, from the entry's login answer, beside the constants of the
// reels and the jackpots.
#pragma once

#include <cstdint>
#include <vector>

#include "GameSlotMachines/PayLines.h"
#include "Net/Proto/RoomServerSlot.pb.h"

namespace meja::slot {

class GameSlotConfig {
 public:
  static constexpr int maxRow = kRows;
  static constexpr int maxColumn = kColumns;
  static constexpr double rowSpacing = 136;
  static constexpr double columnSpacing = 159;
  static constexpr int maxLine = kLines;
  // The pay lines: each line's cell in columns 1 to 5, row × 10 + column.
  static constexpr const auto& LineHitPos = kLineHitPos;
  // A big win is at least the stake times this over the lines.
  static constexpr int bigWinMult = 120;
  // Scroll speeds; the sign sets the direction.
  static constexpr double speedNormal = -2400;
  static constexpr double speedQuick = -2600;
  // The largest jackpot that a video may bring.
  static constexpr int64_t maxAdReward = 3'000'000;

  void InitConfig(const LoginRoomSuccessRepMsg& login);
  void ClearConfig();

  int miniMutiple = 0;
  int megaMutiple = 0;
  int monsterMuti = 0;
  std::vector<int64_t> betValueList;  // Smallest first.
};

GameSlotConfig& SlotConfig();

}  // namespace meja::slot
