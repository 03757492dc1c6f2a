#include "GameBase/Hall/RecordControl.h"

#include "Common/Functions.h"

namespace meja {

// An area the server left out did not win.
void RecordControl::DrawRow(Node row, const WinningAreas& outcome) const {
  for (int areaId = 1;; ++areaId) {
    const Node mark = row.Find(Format("Record_%d", areaId));
    if (!mark) break;
    mark.SetSprite(outcome.Won(areaId) ? "record_win" : "record_lose");
  }
}

}  // namespace meja
