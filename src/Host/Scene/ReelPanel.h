// The reels of a slot machine: columns of cells that scroll without end, each cell drawn by the
// caller's item handler whenever it comes into view, and a stop that brings the cells of wrap index
// 0, 1, 2 ... to rest in rows 1, 2, 3 ...; and a cover for each cell, which hides the reels there.
//
// A column is the panel's child "Column_<n>" (the kit's ReelColumn): its cells "Item_0" upwards
// stand in rows 1 to `rows` at rest, and one more waits above them; "Cover_<row>" hides a row of
// it.
#pragma once

#include <functional>
#include <vector>

#include "Host/Runtime/Scope.h"
#include "Host/Scene/Node.h"

namespace meja {

class ReelPanel {
 public:
  enum Phase { kScrolling = 1, kAtRest = 2 };
  // The cell, its wrap index from 0 and the column's phase.
  using ItemHandler = std::function<void(Node cell, int wrapIndex, int phase)>;

  // How far a column moves after it has come to rest on its cells, and back.
  static constexpr double kSettleRows = 0.12;
  static constexpr double kSettleSeconds = 0.12;

  ReelPanel() = default;
  ReelPanel(const ReelPanel&) = delete;
  ReelPanel& operator=(const ReelPanel&) = delete;

  // Takes columns 1 to `columns` of the panel, at rest. Binding again drops the handlers.
  void Bind(Node panel, int columns);
  Node Panel() const { return panel_; }
  int Columns() const { return static_cast<int>(columns_.size()); }
  int Rows() const;
  // The cell of that wrap index; at rest, wrap index r - 1 stands in row r.
  Node Cell(int column, int wrapIndex) const;

  void AddEndlessWrapUpdateItemEvent(int column, Scope& scope, ItemHandler handler);
  // In units a second; below 0 the cells move down.
  void PlayEndlessWrapAnim(int column, double speed);
  void SetEndlessWrapSpeed(int column, double speed);
  // The column runs on at its speed until every cell has come round once more, and rests.
  void StopEndlessWrapAnim(int column);
  bool IsMoving(int column) const;

  // With `shows` false the reels are hidden at that cell (rows and columns from 1).
  void SetCustomTextureMask(int row, int column, bool shows);
  void ResetCustomTextureMask();

 private:
  enum class Motion { Resting, Scrolling, Landing, Settling };

  struct Column {
    Node node;
    std::vector<Node> cells;
    Vec2 top;           // Where the cell of row 1 rests.
    double pitch = 1;   // From one row's centre to the next.
    double offset = 0;  // In rows, growing as the cells move down; a multiple of the cells at rest.
    double speed = 0;   // In rows a second, positive downwards.
    double landing = 0;
    double settled = 0;  // Seconds of the settling so far.
    Motion motion = Motion::Resting;
    Callback<Node, int, int> handler;
  };

  Column* Find(int column);
  const Column* Find(int column) const;
  void Step(double elapsed);
  void Move(Column& column, double offset);
  void Place(const Column& column) const;
  void Rest(Column& column);
  void Keep();

  Node panel_;
  std::vector<Column> columns_;
  Scope frames_;
};

}  // namespace meja
