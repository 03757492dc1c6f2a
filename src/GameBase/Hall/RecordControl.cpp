#include "GameBase/Hall/RecordControl.h"

#include "Common/Functions.h"

namespace meja {

void RecordControl::SetHistory(const std::vector<WinningAreas>& oldestFirst,
                               std::optional<std::size_t> most) {
  history_.Replace(oldestFirst, most);
  ShowRows();
  ScrollToTop();
}

void RecordControl::UpdateHistroyRecord(const WinningAreas& outcome) {
  if (history_.Add(outcome)) ShowRows();
}

void RecordControl::ShowRows() {
  RecordPanel::ShowRows(history_.rows().size(),
                        [this](Node row, int index) { DrawRow(row, index); });
}

void RecordControl::DrawRow(Node row, int index) const {
  const std::vector<WinningAreas>& rows = history_.rows();
  if (index < 0 || index >= static_cast<int>(rows.size())) return row.SetActive(false);
  row.SetActive(true);
  const WinningAreas& outcome = rows[index];
  // Every mark is drawn, so that a row taken over from another game keeps none of its marks; an
  // area the server left out did not win.
  for (int areaId = 1;; ++areaId) {
    const Node mark = row.Find(Format("Record_%d", areaId));
    if (!mark) break;
    mark.SetSprite(outcome.Won(areaId) ? "record_win" : "record_lose");
  }
  MarkNewest(row, index);
}

}  // namespace meja
