// The short pop-up that shows what the player has just received. It takes no taps and stands apart
// from the controller stack.
#pragma once

#include <vector>

#include "Http/Data/RewardItems.h"
#include "View/Reward/RewardEffectView.h"

namespace meja {

class RewardEffectCtrl {
 public:
  // Takes over from a pop-up that is showing, whose `func` then never runs.
  void New(const RewardItems& reward);
  void Close();

 private:
  std::vector<Node> MakeSlots(const std::vector<RewardItem>& entries) const;
  Task Show(std::vector<Node> slots, Callback<> closed);

  RewardEffectView view_;
  Scope show_;
};

}  // namespace meja
