// The widgets of the card-flip lottery, apart from its cards.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

struct PestaLotteryView {
  static constexpr auto kPrefab = "PestaLotteryView";
  Node root;
  Node lbPrompt = root.Child("LbPrompt");
  Node bonus = root.Child("Bonus");
  Node lbBonus = root.Child("LbBonus");
  Node lbHint = root.Child("LbHint");
  Node btnTurn = root.Child("BtnTurn");
  Node won = root.Child("Won");
  Node loading = root.Child("Loading");
};

}  // namespace meja
