// The widgets of the wealth rank.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

// Finds the tabs, the podium, separate nodes for players and friends, and the player's own rank
// label, all from a root that must be initialized first.
struct RankView {
  static constexpr auto kPrefab = "RankView";

  Node root;
  Node btnBack = root.Child("BtnBack");
  Node tabs = root.Child("Tabs");
  Node podium = root.Child("RankTop");
  Node players = root.Child("RankPlayers");
  Node friends = root.Child("RankFriends");
  Node noneFriends = root.Child("NoneFriends");
  Node loading = root.Child("Loading");
  Node myRank = root.Child("MyRankLabel");
};

}  // namespace meja
