/*
 * Holds the text of the box on screen and a line of waiting requests, and moves on when Free
 * reports that the box has gone.
 */
#include "Controller/BoxQueue.h"

namespace meja {

void BoxQueue::Request(std::string message, std::function<void()> show) {
  if (!onScreen_) {
    onScreen_ = std::move(message);
    show();
  } else if (message != *onScreen_) {
    waiting_.push_back({std::move(message), std::move(show)});
  }
}

bool BoxQueue::Withdraw(std::string_view message) {
  std::erase_if(waiting_, [message](const Waiting& waiting) { return waiting.message == message; });
  return onScreen_ == message;
}

void BoxQueue::Free() {
  onScreen_.reset();
  // Two calls of Free in one frame thus leave a single pending step.
  next_.Clear();
  if (waiting_.empty()) return;
  next_.After(0, [this] {
    // Clear or Withdraw may have emptied the line since Free.
    if (waiting_.empty()) return;
    Waiting oldest = std::move(waiting_.front());
    waiting_.pop_front();
    Request(std::move(oldest.message), std::move(oldest.show));
  });
}

}  // namespace meja
