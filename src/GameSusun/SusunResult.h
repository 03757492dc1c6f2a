// The end of a Susun game as the comparison show and the chips read it: each player's rows with
// their scores, his shots, the all-shot, his special hand and his change of money.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "GameBase/Chips/ChipsControl.h"
#include "GameSusun/RowCheck.h"
#include "Net/Proto/RoomServerSusun.pb.h"

namespace meja::susun {

// One row's comparison: its hand type and the two scores, the second shown in brackets.
struct RowScore {
  int type = 0;  // Unchecked; 0 a wrong row.
  int first = 0;
  int second = 0;
  bool IsWon() const { return first + second > 0; }
};

// A scoring event: the seat `seatId` gets the total `seatTotal`, and the scorer `scorerTotal`.
struct ScoreEntry {
  int seatId = -1;
  int scorerTotal = 0;
  int seatTotal = 0;
};

struct ResultPlayer {
  int64_t playerId = 0;
  int seatId = -1;
  int64_t change = 0;                 // Won or lost in the game; 0 when absent.
  std::optional<int64_t> money = {};  // After the game.
  int specialType = 0;                // 0 none.
  bool isBust = false;
  std::array<std::optional<RowScore>, kRowCount> rows = {};  // Front, middle, back.
  std::vector<ScoreEntry> shots = {};
  std::vector<ScoreEntry> allShot = {};  // Only for the player who shoots everyone.
  std::vector<ScoreEntry> specials = {};
};

struct SusunResult {
  // No list is longer than the table has seats, so no show can be made to run on.
  static constexpr std::size_t kMostEntries = 4;

  static SusunResult From(const GameOverPushMsg& result);

  int calcuProcess = 0;  // The step at which the show begins; unchecked.
  std::vector<ResultPlayer> players;

  // The player at a server seat, if the push lists one.
  const ResultPlayer* AtSeat(int seatId) const;
  // For the chips, in the push's order.
  std::vector<SeatChange> Changes() const;
};

}  // namespace meja::susun
