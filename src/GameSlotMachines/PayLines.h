// The slot room's grid and its twenty-five pay lines, which the server and the client read alike.
#pragma once

#include <array>

namespace meja::slot {

inline constexpr int kRows = 3;
inline constexpr int kColumns = 5;
inline constexpr int kCells = kRows * kColumns;
inline constexpr int kLines = 25;

// A cell's place in a spin's list of cells, from 1: column by column, top to bottom in a column.
constexpr int CellIndex(int row, int column) { return (column - 1) * kRows + row; }
constexpr int RowOf(int cellIndex) { return (cellIndex - 1) % kRows + 1; }
constexpr int ColumnOf(int cellIndex) { return (cellIndex - 1) / kRows + 1; }

// Each line's cell in columns 1 to 5, written row × 10 + column; line n is entry n - 1.
inline constexpr std::array<std::array<int, kColumns>, kLines> kLineHitPos{{
    {21, 22, 23, 24, 25}, {11, 12, 13, 14, 15}, {31, 32, 33, 34, 35}, {11, 22, 33, 24, 15},
    {31, 22, 13, 24, 35}, {21, 12, 13, 14, 25}, {21, 32, 33, 34, 25}, {11, 12, 23, 34, 35},
    {31, 32, 23, 14, 15}, {21, 32, 23, 14, 25}, {21, 12, 23, 34, 25}, {11, 22, 23, 24, 15},
    {31, 22, 23, 24, 35}, {11, 22, 13, 24, 15}, {31, 22, 33, 24, 35}, {21, 22, 13, 24, 25},
    {21, 22, 33, 24, 25}, {11, 12, 33, 14, 15}, {31, 32, 13, 34, 35}, {11, 32, 33, 34, 15},
    {31, 12, 13, 14, 35}, {21, 32, 13, 34, 25}, {21, 12, 33, 14, 25}, {11, 32, 13, 34, 15},
    {31, 12, 33, 14, 35},
}};

// The cell indexes of line `line` (1 to 25), column 1 first.
constexpr std::array<int, kColumns> LineCells(int line) {
  std::array<int, kColumns> cells{};
  for (int column = 0; column < kColumns; ++column) {
    const int cell = kLineHitPos[line - 1][column];
    cells[column] = CellIndex(cell / 10, cell % 10);
  }
  return cells;
}

}  // namespace meja::slot
