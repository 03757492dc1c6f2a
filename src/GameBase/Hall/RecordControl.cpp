#include "GameBase/Hall/RecordControl.h"

#include "Common/Functions.h"
#include "Common/SoundName.h"
#include "Host/Scene/SoundManager.h"

namespace meja {
namespace {

constexpr double kSlideSeconds = 0.3;

}  // namespace

RecordControl::RecordControl(TableCtrl& table, Node layer)
    : TableControl(table),
      panel_(layer.Child("RecordList")),
      records_(layer.Child("RecordList/Records")),
      closer_(layer.Child("CloseRecordBtn")),
      closedAt_(panel_.LocalPosition()) {
  closer_.AddClick(scope(), [this] { OnCloseRecordClick(); });
  closer_.SetButton(false);
}

void RecordControl::SetHistory(const std::vector<WinningAreas>& oldestFirst,
                               std::optional<std::size_t> most) {
  history_.Replace(oldestFirst, most);
  ShowRows();
  records_.ResetScroll();
}

void RecordControl::UpdateHistroyRecord(const WinningAreas& outcome) {
  if (history_.Add(outcome)) ShowRows();
}

void RecordControl::ShowRows() {
  records_.SetRows(scope(), history_.rows().size(),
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
  if (const Node isNew = row.Find("IconNew")) {
    isNew.SetActive(index == 0);
    row.Find("IconDot").SetActive(index != 0);
  }
}

void RecordControl::OnBtnRecordClick() {
  if (isOpen_) return;
  soundMgr().PlayEffect(SoundName::Touch);
  isOpen_ = true;
  slide_.Clear();
  panel_.Move(kSlideSeconds, closedAt_ + Vec2{panel_.Size().x, 0});
  closer_.SetButton(true);
}

void RecordControl::OnCloseRecordClick() {
  if (!isOpen_) return;
  isOpen_ = false;
  closer_.SetButton(false);
  panel_.Move(kSlideSeconds, closedAt_).Then(slide_, [this] { records_.ResetScroll(); });
}

bool RecordControl::CloseWhatIsOpen() {
  if (!isOpen_) return false;
  OnCloseRecordClick();
  return true;
}

}  // namespace meja
