/*
 * Keeps one chip value selected within the bet limit; nothing new is selected except through
 * Select, which checks the lock and the limit.
 */
#include "GameBase/Hall/ChipChoice.h"

namespace meja {

bool ChipChoice::Enabled(int position) const {
  const int64_t value = bets_.At(position);
  return value > 0 && value <= limit_;
}

bool ChipChoice::CanBet() const {
  const int64_t smallest = bets_.Smallest();
  return smallest > 0 && limit_ >= smallest;
}

bool ChipChoice::Select(int position) {
  if (locked_ || bets_.At(position) == current_) return false;
  if (position <= 0) {
    current_ = 0;
    return false;
  }
  if (!Enabled(position)) return false;
  button_ = position;
  current_ = bets_.At(position);
  return true;
}

void ChipChoice::SetLimit(int64_t limit) {
  limit_ = limit;
  ApplyLimit();
}

// Going down from the top finds the highest allowed chip, since Select refuses those above the
// limit. With chips 10, 50 and 100, 100 selected and a limit of 60, position 3 hands over to 50.
void ChipChoice::ApplyLimit() {
  for (int position = bets_.count; position >= 1; --position) {
    if (Enabled(position)) continue;
    if (current_ > limit_ || !CanBet()) Select(position - 1);
  }
  // A selection that no lower chip could take over ends in none.
  if (current_ > limit_) current_ = 0;
}

void ChipChoice::PickDefault(int64_t money, int64_t factor) {
  if (current_ != 0) return;
  Select(DefaultChip(money, bets_, factor));
}

// Deselecting comes first, because Select refuses everything once locked.
void ChipChoice::Lock() {
  Deselect();
  locked_ = true;
}

void ChipChoice::Unlock() { locked_ = false; }

}  // namespace meja
