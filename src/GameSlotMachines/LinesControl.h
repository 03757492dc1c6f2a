// The winning pay lines of a spin, drawn over the reels one after another, each in a colour of its
// own. A line object is made once for each place among the hit lines and serves the whole visit.
#pragma once

#include <array>
#include <vector>

#include "GameBase/TableControl.h"
#include "GameSlotMachines/SpinResult.h"

namespace meja::slot {

class LinesControl : public TableControl {
 public:
  static constexpr double kLineSeconds = 0.3;
  static constexpr double kDrawSeconds = kLineSeconds / 2;
  static constexpr double kAfterLinesSeconds = 0.6;
  // The line runs on this far beyond its first and last cells.
  static constexpr double kLeadLength = 90;
  static constexpr std::array<Color, 7> kColors{{
      {0.27, 0.36, 1, 1},
      {0.19, 0.93, 1, 1},
      {1, 0.93, 0.21, 1},
      {1, 0.19, 0.19, 1},
      {0.82, 0.21, 1, 1},
      {0.16, 1, 0.16, 1},
      {1, 0.44, 0.13, 1},
  }};

  LinesControl(TableCtrl& table, Node layer);

  // Draws each line in turn; nothing when there is none.
  Task DrawLines(std::vector<HitLine> lines);
  // A drawn line by its place among the hit lines.
  void SetLineActive(int position, bool isActive);
  // Hides every line.
  void Reset();

  // The points of a pay line (1 to 25) from the centre of the top left cell, y up: all five
  // cells, with a lead-in and a lead-out.
  static std::vector<Vec2> LinePoints(int line);

 private:
  Node LineAt(int position);

  Node layer_;
  std::vector<Node> lines_;  // By place among the hit lines.
};

}  // namespace meja::slot
