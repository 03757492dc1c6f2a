/*
 * Holds the current page of a sideways list and scrolls the list to it. Arrows, swipes and offsets
 * all end in MoveToPage, which clamps the number and shows only the arrows that still lead
 * somewhere. A swipe is judged by the distance from where its drag started.
 */
#include "Controller/Lobby/GamePages.h"

#include <algorithm>
#include <cmath>

#include "Common/BranchConfig.h"
#include "Controller/Entry.h"

namespace meja {

GamePages::GamePages(Node list, Node left, Node right) : list_(list), left_(left), right_(right) {
  AddAudibleClick(life_, left_, [this] { MoveToPage(page_ - 1); });
  AddAudibleClick(life_, right_, [this] { MoveToPage(page_ + 1); });
  list_.AddDragStartedEvent(life_, [this] {
    list_.KillTweens();
    swipeStart_ = list_.ScrollOffset().x;
  });
  list_.AddStoppedMovingEvent(life_, [this] { OnSwipeEnd(); });
  MoveToPage(1);
}

void GamePages::MoveToPage(int page) {
  const int count = BranchConfig::GetPageCount();
  page_ = std::clamp(page, 1, count);
  ScrollSideways(list_, (page_ - 1) * BranchConfig::GetPageDisX());
  left_.SetActive(page_ > 1);
  right_.SetActive(page_ < count);
}

void GamePages::MoveToOffset(double offset) {
  // With pages 500 wide, an offset of 740 gives page 2.
  MoveToPage(1 + static_cast<int>(std::lround(offset)) / BranchConfig::GetPageDisX());
}

void GamePages::OnSwipeEnd() {
  constexpr double kSwipe = 10;
  const double moved = list_.ScrollOffset().x - swipeStart_;
  // A move of 10 or less keeps the page, and the list scrolls back to it.
  MoveToPage(page_ + (moved > kSwipe) - (moved < -kSwipe));
}

void ScrollSideways(Node list, double offset, double seconds) {
  // Content narrower than the list gives 0 here, which keeps the bounds of the clamp in order.
  const double end = std::max(0.0, list.Get("contentWidth").Number() - list.Size().x);
  list.KillTweens();
  list.ScrollTo(seconds, {std::clamp(offset, 0.0, end), 0});
}

}  // namespace meja
