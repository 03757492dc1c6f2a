// The widgets of the spectator list.
#pragma once

#include "Host/Scene/Node.h"

namespace meja {

struct TournamentNoSeatUsersView {
  static constexpr auto kPrefab = "TournamentNoSeatUsersView";
  Node root;
  Node playerList = root.Child("PlayerList");
  Node loading = root.Child("Prompt/Loading");
  Node lbCount = root.Child("Prompt/Prompt");
};

}  // namespace meja
