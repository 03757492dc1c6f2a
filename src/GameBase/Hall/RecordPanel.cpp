/*
 * Slides the record panel between its laid-out place and one panel width to the right, and redraws
 * its rows through a callback. isOpen_ changes as soon as a slide starts, so repeated clicks do
 * nothing. The work that must wait for the end of closing hangs on slide_, which opening clears.
 */
#include "GameBase/Hall/RecordPanel.h"

#include "Common/SoundName.h"
#include "Host/Scene/SoundManager.h"

namespace meja {
namespace {

constexpr double kSlideSeconds = 0.3;

}  // namespace

RecordPanel::RecordPanel(TableCtrl& table, Node layer)
    : TableControl(table),
      panel_(layer.Child("RecordList")),
      records_(layer.Child("RecordList/Records")),
      closer_(layer.Child("CloseRecordBtn")),
      opener_(layer.Find("RecordListBtn")),
      closedAt_(panel_.LocalPosition()) {
  closer_.AddClick(scope(), [this] { OnCloseRecordClick(); });
  closer_.SetButton(false);
  if (opener_) opener_.AddClick(scope(), [this] { OnBtnRecordClick(); });
}

void RecordPanel::ShowRows(std::size_t count, std::function<void(Node row, int index)> draw) {
  records_.SetRows(scope(), count, std::move(draw));
}

void RecordPanel::OnBtnRecordClick() {
  if (isOpen_) return;
  soundMgr().PlayEffect(SoundName::Touch);
  isOpen_ = true;
  // Reopening within the 0.3 seconds of a closing slide must drop its ending, which would reset
  // the scroll and bring the record button back over an open panel.
  slide_.Clear();
  if (opener_) opener_.SetActive(false);
  // A panel 300 wide laid out at x = -400 opens at x = -100.
  panel_.Move(kSlideSeconds, closedAt_ + Vec2{panel_.Size().x, 0});
  closer_.SetButton(true);
}

void RecordPanel::OnCloseRecordClick() {
  if (!isOpen_) return;
  isOpen_ = false;
  closer_.SetButton(false);
  panel_.Move(kSlideSeconds, closedAt_).Then(slide_, [this] {
    records_.ResetScroll();
    if (opener_) opener_.SetActive(true);
  });
}

bool RecordPanel::CloseWhatIsOpen() {
  if (!isOpen_) return false;
  OnCloseRecordClick();
  return true;
}

void MarkNewest(Node row, int index) {
  if (const Node isNew = row.Find("IconNew")) {
    // Both marks are set each time, because a reused row may still carry those of another index.
    isNew.SetActive(index == 0);
    row.Find("IconDot").SetActive(index != 0);
  }
}

}  // namespace meja
