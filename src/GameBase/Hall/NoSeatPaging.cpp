/*
 * Decides by counting alone when a page may be requested and whether an answer belongs to the
 * current opening. Open and Close bracket the counters, and Close moves what is unanswered into
 * stale_, which outlives the opening. Arrives uses up those stale answers before Accepts judges a
 * new one.
 */
#include "GameBase/Hall/NoSeatPaging.h"

namespace meja {

void NoSeatPaging::Open() {
  isOpen_ = true;
  received_ = 0;
  hasMore_ = true;
  asked_ = answered_ = 0;
}

void NoSeatPaging::Close() {
  isOpen_ = false;
  // With two requests asked and one answered, one becomes stale, so the first answer after
  // reopening is dropped. Zeroing both counters makes a second Close add nothing.
  stale_ += asked_ - answered_;
  asked_ = answered_ = 0;
}

bool NoSeatPaging::Arrives() {
  if (stale_ == 0) return Accepts();
  --stale_;
  return false;
}

std::optional<int> NoSeatPaging::AskFirst() {
  if (!isOpen_ || asked_ > 0) return std::nullopt;
  // The first request leaves lastAsk_ alone, so the spacing neither delays it nor counts from it.
  ++asked_;
  return 0;
}

std::optional<int> NoSeatPaging::AtEnd(double now) {
  if (!isOpen_ || !hasAnswer() || !hasMore_ || fitsInView()) return std::nullopt;
  return Ask(now);
}

std::optional<int> NoSeatPaging::WhenDue(double now) {
  if (!isOpen_ || !hasMore_ || !fitsInView() || answered_ < asked_) return std::nullopt;
  return Ask(now);
}

std::optional<int> NoSeatPaging::Ask(double now) {
  // A timer set for the end of the spacing may come a rounding error early.
  constexpr double kLeeway = 1e-6;
  if (lastAsk_ && now - *lastAsk_ < kNoSeatAskSpacing - kLeeway) return std::nullopt;
  lastAsk_ = now;
  ++asked_;
  return received_;
}

void NoSeatPaging::Take(int rows, bool isEnd) {
  ++answered_;
  received_ += rows;
  hasMore_ = !isEnd;
}

std::optional<double> NoSeatPaging::NextAskAt(double now) const {
  // These are the conditions of WhenDue, which checks them again when the timer fires.
  if (!isOpen_ || !hasMore_ || !fitsInView() || answered_ < asked_) return std::nullopt;
  if (!lastAsk_) return now;
  // With a last request at 10, the answer is 15 when now is 12, and 20 when now is 20.
  const double due = *lastAsk_ + kNoSeatAskSpacing;
  return due > now ? due : now;
}

}  // namespace meja
