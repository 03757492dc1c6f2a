#include "GameSlotMachines/SlotHelpCtrl.h"

#include "GameSlotMachines/PayLines.h"
#include "Host/Runtime/Json.h"

namespace meja::slot {
namespace {

constexpr Color kEnabled{};
constexpr Color kDisabled{0.5, 0.5, 0.5};

void SetArrow(Node arrow, bool enabled) {
  arrow.SetButton(enabled);
  arrow.SetColor(enabled ? kEnabled : kDisabled);
}

}  // namespace

void SlotHelpCtrl::OnCreate() {
  pageCount_ = static_cast<int>(view_.tabs.Children().size());
  AddClick(view_.btnLeft, [this] { ShowPage(page_ - 1); });
  AddClick(view_.btnRight, [this] { ShowPage(page_ + 1); });
  for (int page = 1; page <= pageCount_; ++page) {
    AddClick(view_.Dot(page), [this, page] { ShowPage(page); });
  }
  view_.dragArea.AddDragEvent(opening(), [this](bool isStarting) { OnDrag(isStarting); });
  if (view_.lines) DrawLines();
  page_ = 1;
  dragHome_ = view_.dragArea.LocalPosition();
  // Where the layout put the strip, page 1 in view.
  firstPage_ = view_.strip.LocalPosition();
  ShowPage(1);
}

void SlotHelpCtrl::ShowPage(int page) {
  if (page < 1 || page > pageCount_) return;
  page_ = page;
  view_.strip.KillTweens();
  view_.strip.Move(kTurnSeconds, firstPage_ - Vec2{kPageWidth * (page - 1), 0});
  const PageArrows arrows = ArrowsAt(page, pageCount_);
  SetArrow(view_.btnLeft, arrows.previous);
  SetArrow(view_.btnRight, arrows.next);
  for (int each = 1; each <= pageCount_; ++each) {
    view_.Dot(each).SetSprite(each == page ? "help_dot2" : "help_dot1");
  }
}

// The drag area follows the finger with the strip on it; at the release it goes back to its place
// and leaves the strip where the finger had it.
void SlotHelpCtrl::OnDrag(bool isStarting) {
  if (isStarting) {
    view_.strip.KillTweens();
    dragFrom_ = view_.strip.LocalPosition().x;
    return;
  }
  const double moved = view_.dragArea.LocalPosition().x - dragHome_.x;
  view_.dragArea.SetLocalPosition(dragHome_);
  view_.strip.SetLocalPosition(view_.strip.LocalPosition() + Vec2{moved, 0});
  const double x = view_.strip.LocalPosition().x;
  if (x - dragFrom_ > kLeastDrag && page_ > 1) return ShowPage(page_ - 1);
  if (dragFrom_ - x > kLeastDrag && page_ < pageCount_) return ShowPage(page_ + 1);
  ShowPage(page_);
}

// The pay lines' page draws every line from the table that the server reads too.
void SlotHelpCtrl::DrawLines() const {
  for (int line = 1; line <= kLines; ++line) {
    Json cells = Json::List();
    for (const int cell : LineCells(line)) cells.Push(cell);
    view_.lines.Child("Line_" + std::to_string(line)).Set("cells", cells);
  }
}

}  // namespace meja::slot
