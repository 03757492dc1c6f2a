// The dice board's rules: the ring of twenty cells, which way the piece faces, what a cell's label
// reads, and the board state that each answer of the server replaces.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "Host/Runtime/Json.h"

namespace meja::monopoly {

inline constexpr int kCells = 20;
inline constexpr int kStages = 5;
inline constexpr int kMostDie = 6;

enum class CellType {
  Gold = 1,
  Tool = 2,
  Grade = 3,  // Points.
  RedPacket = 4,
  Horn = 5,
  RimiMemory = 6,
  GapleMemory = 7,
  AdGold = 8,
  AdGrade = 9,
  Gift = 10,
};

// Where the piece stands, the die that the next throw shows, and the throws left. Each index and
// throw answer replaces it; it stays for the whole run.
struct BoardState {
  int lattice = 0;  // 1 to 20; 0 before the first answer.
  int dice = 0;     // 1 to 6.
  int avail = 0;

  // A missing or non-numeric value reads as 0, and one out of its range as the nearest in it.
  static BoardState Read(const Json& answer);
};

// The cell that the step'th cell from the start falls on, going round the ring.
int CellOf(int step);
// The piece looks the other way on cells 8 to 17.
bool IsMirrored(int step);
// The number label of a configured cell.
std::string NumberLabel(int type, int64_t num);
// A cell whose type is unknown shows its icon and no number.
bool IsKnownType(int type);

// Whether the player has something to take: a throw, or a stage that may be claimed.
bool IsClaimable(int avail, const Json& stageStatus);
// Whether the stage (1 to 5) may be claimed now.
bool IsStageClaimable(const Json& stageStatus, int stage);

// Heights of the stage marker above columns 0 to 5.
inline constexpr std::array<double, kStages + 1> kMarkerHeights{97, 117, 131, 160, 163, 168};

}  // namespace meja::monopoly
