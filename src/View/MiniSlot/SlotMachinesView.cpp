/*
 * Builds node names from the slot's indices and looks them up under root on each call.
 */
#include "View/MiniSlot/SlotMachinesView.h"

#include "Common/Functions.h"

namespace meja {

Node SlotMachinesView::Reel(int reel) const { return root.Child(Format("ScrollView_%s", reel)); }

Node SlotMachinesView::Line(int line) const { return root.Child(Format("Line_%s", line)); }

Node SlotMachinesView::Glow(int row, int reel) const {
  // Row comes before reel: Glow(2, 3) finds "Cell_23/PatternEffect".
  return root.Child(Format("Cell_%s%s/PatternEffect", row, reel));
}

}  // namespace meja
