/*
 * Holds the board's arithmetic and reads its numbers from server answers, clamped to ranges that
 * the controller can loop over.
 */
#include "Controller/Dialog/Monopoly/MonopolyBoard.h"

#include <algorithm>

#include "Common/Amount.h"
#include "Common/Functions.h"

namespace meja::monopoly {
namespace {

int ReadIn(const Json& value, int low, int high) {
  return static_cast<int>(std::clamp<int64_t>(ReadAmount(value, 0), low, high));
}

}  // namespace

BoardState BoardState::Read(const Json& answer) {
  return {.lattice = ReadIn(answer["lattice"], 0, kCells),
          .dice = ReadIn(answer["dice"], 0, kMostDie),
          .avail = ReadIn(answer["avail"], 0, 1'000'000)};
}

// Adding the ring size before the second remainder keeps zero and negative steps in range: 21
// gives 1, 0 gives 20.
int CellOf(int step) { return ((step - 1) % kCells + kCells) % kCells + 1; }

// A throw can pass steps 21 to 26 here unwrapped; they are cells 1 to 6, which are not mirrored
// either.
bool IsMirrored(int step) { return step > 7 && step < 18; }

bool IsKnownType(int type) {
  return type >= static_cast<int>(CellType::Gold) && type <= static_cast<int>(CellType::Gift);
}

std::string NumberLabel(int type, int64_t num) {
  switch (static_cast<CellType>(type)) {
    case CellType::Gold:
    case CellType::AdGold:
      return numberFormat(num);
    case CellType::Grade:
    case CellType::AdGrade:
      return std::to_string(num);
    case CellType::Tool:
    case CellType::RedPacket:
    case CellType::Horn:
    case CellType::RimiMemory:
    case CellType::GapleMemory:
      return "X" + std::to_string(num);
    case CellType::Gift:
      break;
  }
  // Gifts and unknown types get no number.
  return {};
}

bool IsStageClaimable(const Json& stageStatus, int stage) {
  const Json& status = stageStatus[std::to_string(stage)];
  // 1 is the one status that can be claimed; an unreadable one counts as 0.
  return ReadAmount(status).value_or(0) == 1;
}

bool IsClaimable(int avail, const Json& stageStatus) {
  if (avail > 0) return true;
  for (int stage = 1; stage <= kStages; ++stage) {
    if (IsStageClaimable(stageStatus, stage)) return true;
  }
  return false;
}

}  // namespace meja::monopoly
