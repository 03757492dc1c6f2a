// The fruit slot's grid and pay lines, and one spin's outcome as the server tells it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Host/Runtime/Json.h"

namespace meja {

inline constexpr int kFruitReels = 3;
inline constexpr int kFruitRows = 3;
inline constexpr int kFruitSymbols = 8;
inline constexpr int kFruitLines = 8;

// A cell of the grid; rows count from the top, reels from the left, both from 1.
struct FruitCell {
  int row = 1;
  int reel = 1;

  // "21" is the middle row's left cell.
  std::string Key() const;
  // From 0 to 8, row by row.
  int Index() const { return (row - 1) * kFruitReels + (reel - 1); }
  bool operator==(const FruitCell&) const = default;
};

// The cells of a pay line, numbered from 1 as the server numbers them.
std::span<const FruitCell, kFruitReels> CellsOfLine(int line);

struct FruitSpin {
  // Only what an answer with the code 0 holds: its other members are not read.
  static FruitSpin From(const Json& answer);

  std::optional<int64_t> money;
  // The symbol on which each cell stops, row by row; 0 where the answer names none or no symbol.
  std::array<int, kFruitReels * kFruitRows> icons{};
  std::vector<int> lines;  // The winning lines, each from 1 to 8.
  bool isFruit = false;    // The fruit plate: its effect in place of the lines.
  int64_t reward = 0;
  double sumRate = 0;

  // Every cell of a winning line, once.
  std::vector<FruitCell> HitCells() const;
};

}  // namespace meja
