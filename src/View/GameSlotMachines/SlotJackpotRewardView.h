// The widgets of the offer of another player's jackpot.
#pragma once

#include "Host/Scene/Node.h"

namespace meja::slot {

// Gathers the nodes of the offer from its root. The two titles are separate nodes, not one label
// with changing text, while the price is a label inside the buy button.
struct SlotJackpotRewardView {
  static constexpr auto kPrefab = "SlotJackpotRewardView";

  Node root;
  Node btnClose = root.Child("BtnClose");
  Node titleMega = root.Child("TitleMega");
  Node titleMini = root.Child("TitleMini");
  Node lbReward = root.Child("LbReward");
  Node lbFrom = root.Child("LbFrom");
  Node btnBuy = root.Child("BtnBuy");
  Node lbPrice = root.Child("BtnBuy/LbPrice");
  Node btnWatch = root.Child("BtnWatch");
  Node lbPrompt = root.Child("LbPrompt");
};

}  // namespace meja::slot
