// Which chip the player bets with in a hall: the chips within the bet limit, the default chip for
// the player's money, and no chip at all while the player is the banker. The chip selector draws
// it.
#pragma once

#include "GameBase/Hall/AreaChipMath.h"

namespace meja {

class ChipChoice {
 public:
  // The values are read in place, so a sync that refills them needs no call here.
  explicit ChipChoice(const BetList& bets) : bets_(bets) {}

  // 0 when no chip is selected.
  int selected() const { return current_ == 0 ? 0 : button_; }
  int64_t current() const { return current_; }
  // The button that was selected last, which stays raised while a chip is selected.
  int button() const { return button_; }
  int64_t limit() const { return limit_; }
  bool locked() const { return locked_; }
  // Whether the chip at the position is within the limit.
  bool Enabled(int position) const;
  // Whether the limit reaches the smallest chip.
  bool CanBet() const;

  // Position 0 or below deselects. A chip above the limit, or any chip while locked, is refused.
  bool Select(int position);
  void Deselect() { Select(0); }
  // Greys what is above the limit, and lets the selection fall to the highest chip within it.
  void SetLimit(int64_t limit);
  void ApplyLimit();
  // Only while no chip is selected: the chip for the player's money, if it is within the limit.
  void PickDefault(int64_t money, int64_t factor);
  void Lock();
  void Unlock();

 private:
  const BetList& bets_;
  int button_ = 1;
  int64_t current_ = 0;
  int64_t limit_ = 0;
  bool locked_ = false;
};

}  // namespace meja
