// The slot room's help: pages that the player turns with the arrows, the dots or a drag. As many
// pages as the layout has dots; the pager works for any count.
#pragma once

#include "Controller/Dialog.h"
#include "View/GameSlotMachines/SlotHelpView.h"

namespace meja::slot {

// Which arrows turn a page from `page` of `count`: the left one only where a page lies before it,
// the right one only where one lies after it.
struct PageArrows {
  bool previous;
  bool next;
  friend constexpr bool operator==(PageArrows, PageArrows) = default;
};

constexpr PageArrows ArrowsAt(int page, int count) { return {page > 1, page < count}; }

class SlotHelpCtrl : public Dialog<SlotHelpView> {
 public:
  // Page p lies this far left of the first on the strip, (p - 1) times.
  static constexpr double kPageWidth = 820;
  static constexpr double kTurnSeconds = 0.25;
  // A drag turns the page once it has moved the strip further than this.
  static constexpr double kLeastDrag = 1;

  int page() const { return page_; }
  int pageCount() const { return pageCount_; }

 private:
  void OnCreate() override;
  void ShowPage(int page);
  void OnDrag(bool isStarting);
  void DrawLines() const;

  int pageCount_ = 0;
  int page_ = 1;
  double dragFrom_ = 0;  // The strip's place at the press.
  Vec2 dragHome_;
  Vec2 firstPage_;
};

}  // namespace meja::slot
