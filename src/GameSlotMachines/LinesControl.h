// The winning pay lines of a spin, drawn over the reels one after another.
#pragma once

#include <vector>

#include "GameBase/TableControl.h"
#include "GameSlotMachines/SpinResult.h"

namespace meja::slot {

class LinesControl : public TableControl {
 public:
  LinesControl(TableCtrl& table, Node layer);

  // Draws each line in turn; nothing when there is none.
  Task DrawLines(std::vector<HitLine> lines);
  // A drawn line by its place among the hit lines.
  void SetLineActive(int position, bool isActive);
  // Hides every line.
  void Reset();

 private:
  Node layer_;
};

}  // namespace meja::slot
