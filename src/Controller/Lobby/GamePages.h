// Turns the lobby's game list by pages, with two arrows or a swipe.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

class GamePages {
 public:
  GamePages(Node list, Node left, Node right);

  // Pages count from 1. One beyond the ends reads as the nearest.
  void MoveToPage(int page);
  // Turns to the page that starts with, or just before, this offset.
  void MoveToOffset(double offset);

 private:
  void OnSwipeEnd();

  Node list_;
  Node left_;
  Node right_;
  int page_ = 1;
  double swipeStart_ = 0;
  Scope life_;
};

// Scrolls a sideways list, no further than its ends, in place of any earlier scroll.
void ScrollSideways(Node list, double offset, double seconds = 0.3);

}  // namespace meja
