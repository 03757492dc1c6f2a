// The bar across the lobby in which system messages and horns scroll by, one at a time. At a table,
// and while horns are muted, they pass unseen and still reach the broadcast history.
#pragma once

#include <deque>
#include <optional>

#include "Controller/MarqueeMessage.h"
#include "Host/Runtime/EventBus.h"
#include "View/Broadcast/MarqueeView.h"

namespace meja {

class Marquee {
 public:
  // Makes the bar, which lasts for the rest of the run.
  void New();
  void Broadcast(MarqueeMessage message);

 private:
  Task ShowQueue();
  Task Show(MarqueeMessage message);
  void SetBroadcastLabel(const MarqueeMessage& message);
  void BlockBetween(Event<> start, Event<> end, bool& isBlocked);
  void MoveStrip();

  // The text's crossing of the bar, for the message on show.
  struct Scroll {
    double start;
    double seconds;
  };

  MarqueeView view_{};
  std::deque<MarqueeMessage> queue_;  // The head is on show, or waits out its delay.
  std::optional<Scroll> scroll_;      // While the head's text crosses the bar.
  bool isAtTable_ = false;
  bool isLoggedOut_ = false;
  Scope life_;
};

}  // namespace meja
